/*
 * Registers the one instance in a file-local pointer for its lifetime; App() reads that pointer.
 */
#include "settings/appproperties.h"

#include "arithmetic/resistorseries.h"

namespace {
MyAppProperties* theApp = nullptr;
}

MyAppProperties::MyAppProperties() { theApp = this; }
MyAppProperties::~MyAppProperties() { theApp = nullptr; }

MyAppProperties* App() { return theApp; }
