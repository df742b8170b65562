/*
 * Keeps handlers in a vector that is replaced at each change, so a raise can walk its snapshot
 * while handlers come and go. Adding and removing both pass through Rewrite, which copies the
 * entries worth keeping.
 */
#include "engine/base/HandlerList.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// Must follow the size of each list: Add raises it, while Rewrite and the destructor lower it.
std::atomic<std::size_t> attached = 0;

}  // namespace

HandlerList::HandlerList() : _entries(std::make_shared<Entries>()) {}

HandlerList::~HandlerList() {
    attached -= _entries->size();
}

int HandlerList::AttachedCount() {
    return static_cast<int>(attached);
}

// Every change also sheds the handlers of destroyed owners.
template <class Predicate>
HandlerList::Entries& HandlerList::Rewrite(Predicate drop) {
    // Earlier snapshots share the old vector and keep its callables alive, so it must not be
    // edited in place. The extra place reserved is for the entry that Add appends.
    auto kept = std::make_shared<Entries>();
    kept->reserve(_entries->size() + 1);
    for (const Entry& entry : *_entries) {
        if (!entry.lifetime.IsOver() && !drop(entry)) kept->push_back(entry);
    }
    attached -= _entries->size() - kept->size();
    _entries = kept;
    return *kept;
}

std::uint64_t HandlerList::Add(Entry entry) {
    // Identifiers start at 1 and are not reused within a list, so a stale one matches nothing.
    entry.id = ++_lastId;
    Rewrite([](const Entry&) { return false; }).push_back(std::move(entry));
    ++attached;
    return _lastId;
}

void HandlerList::RemoveLast(const Key& key) {
    // Searches from the back: with equal handlers under identifiers 1 and 3, 3 goes. Without a
    // match the list is not rewritten.
    const auto last = std::find_if(_entries->rbegin(), _entries->rend(), [&](const Entry& e) { return e.key == key; });
    if (last != _entries->rend()) RemoveById(last->id);
}

bool HandlerList::Holds(std::uint64_t id) const {
    return std::ranges::any_of(*_entries, [id](const Entry& entry) { return entry.id == id; });
}

void HandlerList::RemoveById(std::uint64_t id) {
    Rewrite([id](const Entry& entry) { return entry.id == id; });
}

void HandlerList::RemoveOwnedBy(const Tracked* owner) {
    // Plain functions have a null owner, so passing null removes them all.
    Rewrite([owner](const Entry& entry) { return entry.key.owner == owner; });
}

void HandlerList::RemoveAll(bool wired) {
    Rewrite([wired](const Entry& entry) { return entry.isWired == wired; });
}

int HandlerList::Count() const {
    return static_cast<int>(
        std::count_if(_entries->begin(), _entries->end(), [](const Entry& e) { return !e.lifetime.IsOver(); }));
}

}  // namespace engine
