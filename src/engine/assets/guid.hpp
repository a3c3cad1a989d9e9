#pragma once

#include <string>

/// A random id in the RFC 4122 text form, for authoring. It leaves the run's own random numbers alone.
std::string NewGuid();
