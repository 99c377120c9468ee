#include "settings/appproperties.h"

#include "circuits/resistors/resistorseries.h"

namespace {
MyAppProperties* theApp = nullptr;
}

MyAppProperties::MyAppProperties() { theApp = this; }
MyAppProperties::~MyAppProperties() { theApp = nullptr; }

MyAppProperties* App() { return theApp; }
