// The main of every test program. The engine's services are static and have no reset, so each test runs in a process of
// its own, whether CTest starts it or a person runs the whole program: with more than one test selected, this process
// only chooses them, in order or shuffled, and starts the program again for each. A listing, and a run of one test,
// stay in this process.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// POSIX leaves this for the program to declare; Start copies it into each child's environment.
extern char** environ;

namespace {

// Start puts this first in a child's environment. main looks only for the name before the `=`, so
// the value does not matter.
constexpr std::string_view kAlone = "TRICKDECK_TEST_ALONE=1";

/// A pattern of a test filter: `*` stands for any text, `?` for one character.
bool Matches(std::string_view pattern, std::string_view name) {
    // The recursion ends here: a used-up pattern fits only a used-up name.
    if (pattern.empty()) return name.empty();
    // A star either stands for nothing and is dropped, or takes one character and stays. For `a*c`
    // against `abc`, the star first tries nothing and fails on `b`, then takes `b`, and `c` meets
    // `c`.
    if (pattern.front() == '*')
        return Matches(pattern.substr(1), name) || (!name.empty() && Matches(pattern, name.substr(1)));
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           Matches(pattern.substr(1), name.substr(1));
}

// Patterns are separated by colons and one match is enough. An empty list yields no pattern at all
// and so matches nothing, which is why a filter without a `-` leaves no test out.
bool MatchesAny(std::string_view patterns, std::string_view name) {
    std::istringstream list{std::string(patterns)};
    std::string pattern;
    while (std::getline(list, pattern, ':')) {
        if (Matches(pattern, name)) return true;
    }
    return false;
}

/// As the test framework reads `--gtest_filter`: patterns to run, then after a `-` patterns to leave out.
bool IsSelected(const std::string& filter, std::string_view name) {
    // The first `-` divides the filter: `A.*-A.Slow` runs all of A but Slow. In `-A.Slow` the part
    // before it is empty and is read as `*`.
    const size_t minus = filter.find('-');
    const std::string positive = minus == std::string::npos ? filter : filter.substr(0, minus);
    const std::string negative = minus == std::string::npos ? "" : filter.substr(minus + 1);
    return MatchesAny(positive.empty() ? "*" : positive, name) && !MatchesAny(negative, name);
}

// Names come as `Suite.Test`, in the framework's own order. This reads the parsed flags, so
// InitGoogleMock has to run first.
std::vector<std::string> SelectedTests() {
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool withDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            const std::string name = std::string(test.test_suite_name()) + "." + test.name();
            // The prefix can stand on the suite or on the test. The full name begins with the
            // suite, so its start covers the first case.
            const bool disabled =
                name.starts_with("DISABLED_") || std::string_view(test.name()).starts_with("DISABLED_");
            if ((withDisabled || !disabled) && IsSelected(filter, name)) names.push_back(name);
        }
    }
    return names;
}

/// The arguments of this run, without those that choose tests and their order.
std::vector<std::string> PassedOn(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        // An argument that is empty or all dashes has no other character to find, and substr would
        // throw on npos; the minimum turns that into an empty flag.
        const std::string_view flag = argument.substr(std::min(argument.find_first_not_of('-'), argument.size()));
        // Start gives each child a filter of its own, and main does the shuffling and repeating. A
        // repeat passed on would multiply the rounds, since every child would repeat its test too.
        const bool chooses = flag.starts_with("gtest_filter") || flag.starts_with("gtest_shuffle") ||
                             flag.starts_with("gtest_random_seed") || flag.starts_with("gtest_repeat");
        if (!chooses) arguments.emplace_back(argument);
    }
    return arguments;
}

// What RunEachAlone must know once a process ends: which test it ran, and the path of the file
// that holds its output.
struct Child {
    std::string test;
    std::string output;
};

pid_t Start(const std::string& program, std::vector<std::string> arguments, const std::string& test,
            const std::string& output) {
    arguments.insert(arguments.begin(), program);
    arguments.push_back("--gtest_filter=" + test);
    std::vector<char*> argv;
    // These pointers reach into the strings of `arguments`, so that vector must not change between
    // here and the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::string alone(kAlone);
    std::vector<char*> env{alone.data()};
    for (char** variable = environ; *variable; ++variable) env.push_back(*variable);
    env.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The order matters: standard output goes to the file first, then standard error is made a
    // copy of it, so both land in one file in the order they were written.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = -1;
    // posix_spawn returns the error number itself, so the message is built from `failure` and not
    // from errno.
    const int failure = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) {
        std::cerr << "cannot start " << program << " for " << test << ": " << std::strerror(failure) << "\n";
        std::exit(EXIT_FAILURE);
    }
    return child;
}

// An empty text means success, and RunEachAlone counts anything else as a failure. Exit code 1
// gives "exited 1"; a signal gives its name.
std::string Describe(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : "exited " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
    return "ended oddly";
}

// Keeps up to `width` children running: it starts tests until that many run, waits for any one to
// end, reports it and fills the gap. Reports therefore come in the order the tests finish, not the
// order they start.
int RunEachAlone(const std::vector<std::string>& tests, const std::vector<std::string>& arguments) {
    const char* jobs = std::getenv("JOBS");
    // At least one, because JOBS may be no number, which atoi reads as 0, and hardware_concurrency
    // may return 0. A width of 0 would start nothing.
    const size_t width = std::max(1, jobs ? std::atoi(jobs) : static_cast<int>(std::thread::hardware_concurrency()));
    char folderTemplate[] = "/tmp/tests-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (!folder) {
        std::perror("mkdtemp");
        return EXIT_FAILURE;
    }
    char self[4096] = {};
    // readlink writes no terminator. The array starts as zeros and its last byte is held back, so
    // the path ends properly.
    if (readlink("/proc/self/exe", self, sizeof self - 1) < 0) {
        std::perror("readlink");
        return EXIT_FAILURE;
    }

    std::map<pid_t, Child> running;
    std::vector<std::string> failed;
    size_t next = 0;
    while (next < tests.size() || !running.empty()) {
        while (next < tests.size() && running.size() < width) {
            // Files are named by position, since the names of parameterized tests contain slashes.
            const std::string output = std::string(folder) + "/" + std::to_string(next);
            running[Start(self, arguments, tests[next], output)] = {tests[next], output};
            ++next;
        }
        int status = 0;
        const pid_t done = wait(&status);
        if (done < 0) break;
        const auto found = running.find(done);
        if (found == running.end()) continue;
        // This copies the entry, because the erase below destroys the one in the map.
        const auto [test, output] = found->second;
        running.erase(found);
        // Output is shown only once its test has ended, so tests that run side by side do not mix
        // their lines.
        std::cout << std::ifstream(output).rdbuf() << std::flush;
        std::remove(output.c_str());
        const std::string trouble = Describe(status);
        if (!trouble.empty()) {
            failed.push_back(test + " (" + trouble + ")");
            std::cout << "[  FAILED  ] " << test << ": its process " << trouble << "\n";
        }
    }
    rmdir(folder);

    std::cout << "\n"
              << tests.size() << " tests, each in a process of its own: " << tests.size() - failed.size() << " passed, "
              << failed.size() << " failed\n";
    for (const std::string& test : failed) std::cout << "[  FAILED  ] " << test << "\n";
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before InitGoogleMock, which takes the flags it knows out of argv; the children
    // would then miss them.
    const std::vector<std::string> arguments = PassedOn(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    // A child stops here and runs its one test, or it would start processes again without end.
    if (std::getenv("TRICKDECK_TEST_ALONE") || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    std::vector<std::string> tests = SelectedTests();
    if (tests.size() <= 1) return RUN_ALL_TESTS();
    if (GTEST_FLAG_GET(shuffle)) {
        int seed = GTEST_FLAG_GET(random_seed);
        // A seed of 0 asks for one from the clock, between 1 and 99999. It is printed so that the
        // same order can be had again.
        if (seed == 0) seed = static_cast<int>(std::time(nullptr) % 99999) + 1;
        std::shuffle(tests.begin(), tests.end(), std::mt19937(seed));
        std::cout << "Shuffled with --gtest_random_seed=" << seed << "\n";
    }
    const int repeat = GTEST_FLAG_GET(repeat);
    int result = EXIT_SUCCESS;
    // A negative repeat goes on until a round fails, and 0 still gives one round. With 3, all
    // three rounds run even if the first fails, and the result remembers the failure.
    for (int round = 0; repeat < 0 || round < std::max(1, repeat); ++round) {
        if (RunEachAlone(tests, arguments) != EXIT_SUCCESS) result = EXIT_FAILURE;
        if (result != EXIT_SUCCESS && repeat < 0) break;
    }
    return result;
}
