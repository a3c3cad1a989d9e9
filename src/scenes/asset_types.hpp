#pragma once

/// Makes known every class that content/ may name. It has a file of its own because it is slow to compile.
void RegisterAssetTypes();
