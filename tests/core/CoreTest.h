#pragma once

#include <map>
#include <optional>

#include "core/DataManagement/DataManager.h"
#include "core/Types.h"
#include "kestrin/Types.h"
#include "tests/support/EngineTest.h"

/// A record with a member of every kind.
struct Diary final : IUserData {
    int days = 7;
    bool isOpen = false;
    std::string owner = "me";
    std::optional<std::string> motto;
    std::map<int, std::vector<int>> scores;

    static void DescribeJson(JsonMembers<Diary>& json) {
        json.Member("days", &Diary::days);
        json.Member("isOpen", &Diary::isOpen);
        json.Member("owner", &Diary::owner);
        json.Member("motto", &Diary::motto);
        json.Member("scores", &Diary::scores);
    }
};

/// A record of one number, of any kind.
template <class Kind>
struct Tally final : Kind {
    int count = 0;

    static void DescribeJson(JsonMembers<Tally>& json) { json.Member("count", &Tally::count); }
};

class CoreTest : public test::EngineTest {
protected:
    CoreTest() {
        Kestrin::RegisterTypes();
        core::RegisterTypes();
    }

    /// Steps until the task completes, and answers the message of its fault, which must be an `Error`.
    template <class Error = std::exception, class T>
    static std::string FaultOf(const engine::Task<T>& task) {
        try {
            Await(task);
        } catch (const Error& error) {
            return error.what();
        }
        return "no fault";
    }
};
