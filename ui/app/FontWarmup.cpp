#include "FontWarmup.h"

#include <fontconfig/fontconfig.h>

namespace rondelo {

// The library loads its configuration once per process and guards that itself, so Qt finds it
// ready, or loads it alongside if it asks first.
FontWarmup::FontWarmup() : thread_([] { FcInit(); }) {}

FontWarmup::~FontWarmup() {
    thread_.join();
}

}  // namespace rondelo
