#pragma once

#include <vector>

namespace engine {

/// The sound output. While none is open, sources keep their state and time but make no sound.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Opens the system's output. Without one it says so in the log and answers false.
    static bool Open();
    /// Opens an output that mixes into memory, so that a test can listen.
    static void OpenLoopback();
    /// The loopback's next samples, left and right in turn.
    static std::vector<float> Listen(float seconds);
    static void Close();

    static bool IsOpen();
};

}  // namespace engine
