#include "corvane/foundation/filesystem.h"
