#pragma once

// What nearly every screen needs. Layouts, text input, audio and the network have headers of their own.

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/clipping.h"
#include "engine/scene/director.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
