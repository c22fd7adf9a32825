// A failure that the user must hear about: main prints its message as one
// line on standard error and exits with a non-zero status.
#pragma once

#include <stdexcept>
#include <string>

namespace qxhost {

struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A command line that the program does not understand; main adds the usage.
struct UsageError : HostError {
    using HostError::HostError;
};

}  // namespace qxhost
