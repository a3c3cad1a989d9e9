/*
 * Lends cars out and takes them back, keeping three records in step: the pool's count, the list of
 * active cars and the reserved places. TakeFor adds to all three, and ForcedRleased undoes them.
 */
#include "game/traffic/pools/ai_car_pool.hpp"

#include "engine/core/random.hpp"

void AICarPool::ForcedRleased(Ref<ICarPathController> car) {
    Reservations().Drop(car);
    // Only a listed car is released, so a second call for the same car cannot put it into the pool
    // twice.
    if (activeCars.Remove(car)) _pool.Release(car);
}

void AICarPool::OnCreate() {
    _pool.create = [this] { return CreatCarForPool(); };
    _pool.onGet = &AICarPool::OnGetCarsFromPool;
    _pool.onRelease = &AICarPool::OnRetarningCarsToThePool;
    _pool.onDestroy = &AICarPool::HandleOnDestroy;
    _pool.maxKept = maxPoolSize;
}

Ref<ICarPathController> AICarPool::CreatCarForPool() {
    const List<Template>& templates = Templates();
    SceneObject& car = templates[Random().Range(0, templates.Count())].Instantiate(kUp, {});
    car.SetActive(false);
    return car.Get<ICarPathController>();
}

Ref<ICarPathController> AICarPool::callPool() {
    // With a cap of 10, a count of 10 still passes and the eleventh car goes out; at 11 the call
    // is refused.
    if (_pool.CountOut() > maxPoolSize || Templates().IsEmpty()) return nullptr;
    const Ref<ICarPathController> car = _pool.Get();
    active = _pool.CountOut();
    return car;
}

Ref<ICarPathController> AICarPool::TakeFor(Transform& place) {
    const Ref<ICarPathController> car = callPool();
    if (!car) return nullptr;
    activeCars.Add(car);
    if (Reservations().Holds(car)) {
        // Its stale place is freed too, or the same car would come out, and go back, at every try.
        ForcedRleased(car);
        return nullptr;
    }
    Reservations().Reserve(car, place);
    return car;
}

void AICarPool::ReturnWhere(FunctionRef<bool(const ICarPathController&)> isDue) {
    // Due cars are gathered first because ForcedRleased removes them from activeCars, which must
    // not change while it is being walked.
    for (const Ref<ICarPathController>& car : activeCars) {
        if (isDue(*car)) disabledCars.Add(car);
    }
    for (const Ref<ICarPathController>& car : disabledCars) ForcedRleased(car);
    disabledCars.Clear();
}

void AICarPool::ReturnAll() {
    ReturnWhere([](const ICarPathController&) { return true; });
}
