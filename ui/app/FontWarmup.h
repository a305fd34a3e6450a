// Reads the desktop's font configuration on a thread of its own while the application object is
// being set up. Reading it takes several milliseconds, and the first frame's labels need it; in
// parallel it costs the start nothing.
#pragma once

#include <thread>

namespace rondelo {

class FontWarmup {
public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

private:
    std::thread thread_;
};

}  // namespace rondelo
