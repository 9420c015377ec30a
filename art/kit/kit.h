#pragma once

// All that an area needs. See docs/art.md.

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "kit/casino.h"
#include "kit/catalog.h"
#include "kit/controls.h"
#include "kit/cues.h"
#include "kit/effects.h"
#include "kit/shapes.h"
#include "kit/text.h"
