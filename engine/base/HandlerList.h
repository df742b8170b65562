#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// The part of `Event` that does not depend on its arguments: a copy-on-write list of handlers.
class HandlerList {
public:
    /// What makes two handlers equal: the same operation on the same object.
    struct Key {
        const Tracked* owner = nullptr;
        std::array<char, 2 * sizeof(void*)> operation{};

        template <class Operation>
        static Key Of(const Tracked* owner, Operation operation) {
            Key key{owner};
            std::memcpy(key.operation.data(), &operation, sizeof operation);
            return key;
        }
        bool operator==(const Key&) const = default;
    };

    struct Entry {
        Key key;
        Lifetime lifetime;
        std::shared_ptr<const void> callable;
        bool isWired = false;
        std::uint64_t id = 0;
    };
    using Entries = std::vector<Entry>;

    HandlerList();
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;
    ~HandlerList();

    /// The handlers of every list there is, those of destroyed owners included. For finding leaks.
    static int AttachedCount();

    /// Answers the identifier for `RemoveById`.
    std::uint64_t Add(Entry entry);
    void RemoveLast(const Key& key);
    bool Holds(std::uint64_t id) const;
    void RemoveById(std::uint64_t id);
    void RemoveOwnedBy(const Tracked* owner);
    void RemoveAll(bool wired);

    std::shared_ptr<const Entries> Snapshot() const { return _entries; }
    /// Counts the handlers whose owners are alive.
    int Count() const;

private:
    template <class Predicate>
    Entries& Rewrite(Predicate drop);

    std::shared_ptr<const Entries> _entries;
    std::uint64_t _lastId = 0;
};

}  // namespace engine
