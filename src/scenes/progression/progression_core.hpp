#pragma once

/// The tier handler, the statistics with their six counters and the achievements, in the core scene.
void BuildProgressionCore();
