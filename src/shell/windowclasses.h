// Every window class of the suite that is built.
#pragma once

#include "platform/windowregistry.h"

#include <span>

std::span<const WindowClass> windowClasses();
