#include "game/garage/cars/car_data.hpp"

CarData::CarPartSaveData& CarData::EntryOf(std::string_view partName) {
    // Of two entries for one part, the later counts.
    for (int i = carPartSaveDatas.Count() - 1; i >= 0; --i) {
        if (carPartSaveDatas[i]->classType == partName) return *carPartSaveDatas[i];
    }
    return *carPartSaveDatas.AddNew({std::string(partName)});
}
