/*
 * Divides the hotel's grounds into one-metre cells, marks those too close to an obstacle or an
 * edge, and searches the grid for ways a car can drive. The constructor does all the marking;
 * after it the grid is only read. Way finds the cheapest chain of cells and then uses Clear to
 * drop the corners it can do without. Points are Vec2 on the ground, their y being the world's z.
 */
#pragma once

#include "art/city/plan/city_layout.hpp"
#include "engine/core/list.hpp"
#include "engine/core/math.hpp"
#include "game/modes/levels/level_data.hpp"

#include <queue>
#include <vector>

/// The hotel's grounds as a grid of free and blocked metres, for finding ways round what a level puts in them.
class FreeGround {
public:
    // Origin and size come before the marking, which needs them to find its cells. `carsParked`
    // fills the layout's spots from the first on and must not exceed their number.
    FreeGround(const SetPieceLayout& layout, float clearance, int carsParked) {
        const HotelLayout& hotel = CityLayout::Current().hotel;
        open = {hotel.carPark, hotel.serviceYard, hotel.drive,
                Rect{{hotel.building.min.x, hotel.building.max.y + 0.8f}, {hotel.drive.max.x, hotel.carPark.min.y}}};
        // Two metres outside the yard's lower corner; the three extra cells below give a similar
        // border beyond the car park's upper corner.
        origin = hotel.serviceYard.min - Vec2(2.0f);
        size = {static_cast<int>(hotel.carPark.max.x - origin.x) + 3,
                static_cast<int>(hotel.carPark.max.y - origin.y) + 3};
        blocked.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), false);
        const Vec2 middle = hotel.carPark.Center();
        const auto car = [&](const SetPiecePlace& place) {
            Block(middle + place.at, place.yaw, {1.0f, 2.4f}, clearance);
        };
        for (const SetPiecePlace& parked : layout.parkedCars) car(parked);
        for (int spot = 0; spot < carsParked; ++spot) car({layout.spots[spot].at, layout.spots[spot].yaw});
        for (const Vec2 pillar : layout.pillars) Block(middle + pillar, 0.0f, Vec2(0.5f), clearance);
        // A cone is given a wide berth: the pilot cuts its corners.
        for (const Vec2 cone : layout.cones) Block(middle + cone, 0.0f, Vec2(1.0f), clearance);
        for (int z = 0; z < size.y; ++z) {
            for (int x = 0; x < size.x; ++x) {
                const Vec2 at = Centre(x, z);
                const bool inside = std::ranges::any_of(open, [&](const Rect& rect) {
                    // The margin is taken off each rectangle on its own: with a clearance of 1.5,
                    // a cell's centre must be more than 0.9 m inside one of them.
                    return at.x > rect.min.x + clearance * 0.6f && at.x < rect.max.x - clearance * 0.6f &&
                           at.y > rect.min.y + clearance * 0.6f && at.y < rect.max.y - clearance * 0.6f;
                });
                if (!inside) blocked[Index(x, z)] = true;
            }
        }
    }

    /// A way from one point to the other, as few straight stretches as it can, or nothing.
    List<Vec3> Way(Vec2 from, Vec2 to) const {
        // A point outside the grid is moved to the nearest cell at its edge.
        const auto cell = [this](Vec2 point) {
            return std::pair{std::clamp(static_cast<int>(point.x - origin.x), 0, size.x - 1),
                             std::clamp(static_cast<int>(point.y - origin.y), 0, size.y - 1)};
        };
        const auto [sx, sz] = cell(from);
        const auto [ex, ez] = cell(to);
        std::vector<float> cost(blocked.size(), kInfinity);
        std::vector<int> cameFrom(blocked.size(), -1);
        using Entry = std::pair<float, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
        const int start = Index(sx, sz);
        const int goal = Index(ex, ez);
        cost[start] = 0.0f;
        frontier.push({0.0f, start});
        while (!frontier.empty()) {
            const int here = frontier.top().second;
            frontier.pop();
            // Stops when the goal is taken from the queue, not when it is first reached, as a
            // cheaper way may still turn up in between.
            if (here == goal) break;
            // Undoes Index: in a grid 40 wide, 85 is x = 5, z = 2.
            const int hx = here % size.x;
            const int hz = here / size.x;
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = hx + dx;
                    const int nz = hz + dz;
                    if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= size.x || nz >= size.y) continue;
                    const int next = Index(nx, nz);
                    // Through what is blocked only at a price: the way out from beside a parked car, or in to it.
                    const float length = (dx != 0 && dz != 0) ? 1.414f : 1.0f;
                    // One blocked cell costs as much as 40 free ones, so a detour of 30 cells is
                    // preferred to it.
                    const float step = cost[here] + length * (blocked[next] ? 40.0f : 1.0f);
                    if (step >= cost[next]) continue;
                    cost[next] = step;
                    cameFrom[next] = here;
                    // Ordered by the cost so far plus the straight distance left, which draws the
                    // search towards the goal. Older, dearer entries for a cell stay queued and
                    // improve nothing when their turn comes.
                    frontier.push({step + Distance(Centre(nx, nz), Centre(ex, ez)), next});
                }
            }
        }
        // Blocked cells are dear but never shut, so the search can reach the whole grid; the
        // result is empty when both points share a cell.
        if (cameFrom[goal] < 0) return {};
        std::vector<Vec2> cells;
        for (int at = goal; at != start; at = cameFrom[at]) cells.push_back(Centre(at % size.x, at / size.x));
        std::ranges::reverse(cells);
        // The way ends at the exact point asked for, not at its cell's centre.
        cells.back() = to;
        // Only the corners that a straight line cannot cut.
        List<Vec3> way;
        Vec2 last = from;
        for (size_t index = 0; index < cells.size(); ++index) {
            const bool lastOne = index + 1 == cells.size();
            // Keeps a cell when the one after it cannot be reached straight from the last corner.
            // If cell 4 is the first out of reach, cell 3 becomes the next corner. Testing
            // `lastOne` first keeps the index within the list.
            if (lastOne || !Clear(last, cells[index + 1])) {
                way.Add(city::OnGround(cells[index]));
                last = cells[index];
            }
        }
        return way;
    }

    bool IsFree(Vec2 point) const {
        const Vec2 at = point - origin;
        const int x = static_cast<int>(at.x);
        const int z = static_cast<int>(at.y);
        // Outside the grid counts as not free, and the range is tested before the cell is read.
        return x >= 0 && z >= 0 && x < size.x && z < size.y && !blocked[Index(x, z)];
    }

    /// Nothing blocked on the straight line between.
    bool Clear(Vec2 from, Vec2 to) const {
        // Samples at most a third of a metre apart: 5 m gives 16 steps. The added one avoids a
        // division by zero when both points are the same.
        const int steps = static_cast<int>(Distance(from, to) * 3.0f) + 1;
        for (int step = 0; step <= steps; ++step) {
            const Vec2 at = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)) - origin;
            const int x = static_cast<int>(at.x);
            const int z = static_cast<int>(at.y);
            if (x < 0 || z < 0 || x >= size.x || z >= size.y || blocked[Index(x, z)]) return false;
        }
        return true;
    }

private:
    int Index(int x, int z) const { return z * size.x + x; }
    Vec2 Centre(int x, int z) const {
        return origin + Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f);
    }

    /// A box of that half size, turned by `yaw`, and `clearance` round it.
    void Block(Vec2 middle, float yaw, Vec2 half, float clearance) {
        const float radians = yaw * kDegToRad;
        // Yaw 0 points along +z, yaw 90 along +x.
        const Vec2 along{std::sin(radians), std::cos(radians)};
        const Vec2 across{along.y, -along.x};
        for (int z = 0; z < size.y; ++z) {
            for (int x = 0; x < size.x; ++x) {
                const Vec2 offset = Centre(x, z) - middle;
                const float a = std::abs(Dot(offset, along)) - half.y;
                const float b = std::abs(Dot(offset, across)) - half.x;
                // Both distances are negative inside the box and count as 0 there; outside, the
                // margin is rounded at the corners. For a parked car and a clearance of 1.5, a
                // cell 3 m ahead and 1.5 m aside is 0.6 and 0.5 beyond the faces, so 0.78 away and
                // blocked.
                if (Length(Vec2(std::max(a, 0.0f), std::max(b, 0.0f))) < clearance) blocked[Index(x, z)] = true;
            }
        }
    }

    List<Rect> open;
    Vec2 origin;
    glm::ivec2 size;
    std::vector<bool> blocked;
};
