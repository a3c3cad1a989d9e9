#pragma once

#include "engine/assets/data_asset.hpp"

/// A definition that saves and tier challenges know by its id.
class DataTypeBase : public DataAsset {
public:
    std::string guid;

    FIELDS(Required(guid))
};

/// The definition of one encounter.
class EncounterDataTypeBase : public DataTypeBase {
public:
    bool isItFinished = false;  ///< Kept in step with the save.
};
