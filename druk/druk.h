#pragma once
// The exported functions of the print library.

#if defined(_WIN32)
#define DRUK_EXPORT extern "C" __declspec(dllexport)
#else
#define DRUK_EXPORT extern "C" __attribute__((visibility("default")))
#endif

DRUK_EXPORT void WydrukInitialize();
