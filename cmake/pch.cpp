// The precompiled header that every room shares.
#include "framework/prelude.h"
