#pragma once

/// The tabs of the customisation screen.
enum class MainCategoryPanel { Show_Parts, Show_Body, Show_Paint };
