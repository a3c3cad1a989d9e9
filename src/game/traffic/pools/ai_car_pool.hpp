#pragma once

#include "engine/core/pool.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "game/traffic/paths/car_path_controller.hpp"

/// Which car was placed where. A place stays taken until its car goes back to its pool.
class SpawnReservations {
public:
    void Reserve(Ref<ICarPathController> car, Ref<Transform> place) { entries.Add({car, place}); }
    void Drop(Ref<ICarPathController> car) {
        entries.RemoveIf([&car](const Entry& entry) { return entry.car == car; });
    }
    bool Holds(Ref<ICarPathController> car) const {
        return entries.Find([&car](const Entry& entry) { return entry.car == car; }) != nullptr;
    }
    bool IsTaken(Ref<Transform> place) const {
        return entries.Find([&place](const Entry& entry) { return entry.place == place; }) != nullptr;
    }

private:
    struct Entry {
        Ref<ICarPathController> car;
        Ref<Transform> place;
    };

    List<Entry> entries;
};

/// Makes AI cars on demand, hands them out within a cap, and keeps those that come back for reuse.
class AICarPool : public Component {
public:
    /// A car is handed out while no more than this many are out, so one more can be on the road.
    /// Its value at creation is also how many are kept for reuse.
    int maxPoolSize = 10;

    int active = 0;                            ///< Cars out, as counted when the last one was taken.
    List<Ref<ICarPathController>> activeCars;  ///< In the order they were placed.

    bool IsFull() const { return active > maxPoolSize; }
    /// Takes one car back. For a car of another pool it only frees the place.
    void ForcedRleased(Ref<ICarPathController> car);

protected:
    /// Metres above its place at which a car's root is put.
    static constexpr float kSpawnHeight = 0.5f;

    void OnCreate() override;

    /// Each has a path controller on its root.
    virtual const List<Template>& Templates() const = 0;
    virtual SpawnReservations& Reservations() = 0;
    virtual Ref<ICarPathController> CreatCarForPool();
    static void OnGetCarsFromPool(const Ref<ICarPathController>& car) { car->GetSceneObject().SetActive(true); }
    static void OnRetarningCarsToThePool(const Ref<ICarPathController>& car) { car->GetSceneObject().SetActive(false); }
    static void HandleOnDestroy(const Ref<ICarPathController>& car) { Destroy(car->GetSceneObject()); }

    /// An active car that is not yet listed; empty at the cap.
    virtual Ref<ICarPathController> callPool();
    /// A car from callPool, listed and with that place reserved for it.
    Ref<ICarPathController> TakeFor(Transform& place);
    void ReturnWhere(FunctionRef<bool(const ICarPathController&)> isDue);
    void ReturnAll();

private:
    Pool<Ref<ICarPathController>> _pool;
    List<Ref<ICarPathController>> disabledCars;  ///< Those on their way back.
};
