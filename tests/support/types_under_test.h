// The registration a test executable runs before its tests: each executable gets its own definition,
// written by cmake/Modules.cmake, calling the type registration of the modules it tests.
#pragma once

void registerTypesUnderTest();
