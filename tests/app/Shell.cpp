/*
 * Runs shell commands for the tests and collects what they print, or keeps a private X server
 * running for as long as an object lives. Both read from a `popen` pipe, which `pclose` must close
 * to collect the child's status. Starting a server changes DISPLAY for the whole test process.
 */
#include "tests/app/Shell.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "engine/platform/Device.h"

namespace test {
namespace {

std::FILE* Start(const std::string& command) {
    // The `e` closes the pipe in programs started later, so they do not hold it open.
    std::FILE* pipe = popen(command.c_str(), "re");  // NOLINT(cert-env33-c): the tests write the commands.
    if (!pipe) throw std::runtime_error("Cannot run " + command);
    return pipe;
}

std::string ReadUpTo(int last, std::FILE* pipe) {
    std::string text;
    for (int c = std::fgetc(pipe); c != last && c != EOF; c = std::fgetc(pipe)) text += static_cast<char>(c);
    return text;
}

}  // namespace

Outcome RunInShell(const std::string& command) {
    // The leading `exec` redirects standard error for the whole command list, not just its first
    // command.
    std::FILE* pipe = Start("exec 2>&1; " + command);
    std::string output = ReadUpTo(EOF, pipe);
    const int status = pclose(pipe);
    // A shell that a signal ended has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(output)};
}

std::string Program(const std::string& name) {
    return fmt::format("'{}/{}'", engine::Device::ExecutableFolder(), name);
}

// The server picks a free display and says which once it is ready. It ends with the test even if that crashes.
VirtualDisplay::VirtualDisplay(const std::string& options)
    : _server(Start("echo $$; exec setpriv --pdeathsig TERM Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset " +
                    options + " 2>/dev/null")),
      _processId(std::stoi(ReadUpTo('\n', _server))) {
    // The first line, already read, was the shell's process id, which `exec` hands on to Xvfb. An
    // empty second line means that the server ended without naming a display.
    const std::string number = ReadUpTo('\n', _server);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    // The signal has to come first, since `pclose` waits for the server to end.
    kill(_processId, SIGTERM);
    pclose(_server);
}

}  // namespace test
