#pragma once

#include "core/host.h"

namespace game::jni {

/// The host that passes each call on to a static method of the Java activity or of its helper class.
Host& javaHost();

}  // namespace game::jni
