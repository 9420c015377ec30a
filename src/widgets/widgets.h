#pragma once

// The widgets that nearly every screen uses; see docs/widgets.md.

#include "widgets/alert_dialog.h"
#include "widgets/avatar.h"
#include "widgets/ink.h"
#include "widgets/level.h"
#include "widgets/loading.h"
#include "widgets/my_button.h"
#include "widgets/popup.h"
