#pragma once

#include <iosfwd>

namespace playtest {

class Driver;

/// Carries out one command a line, each as soon as it is read. `#` begins a comment, and a name with spaces goes in
/// double quotes. Stops at the first command that fails, with a `Failure` that names its line.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace playtest
