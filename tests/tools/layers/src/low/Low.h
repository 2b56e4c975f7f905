#pragma once

#include "common/NotALayerHere.h"
