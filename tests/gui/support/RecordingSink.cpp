#include "gui/support/RecordingSink.h"
