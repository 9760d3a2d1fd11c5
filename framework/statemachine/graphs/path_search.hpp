#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "framework/statemachine/graphs/graph.hpp"

namespace Kavo::Graphs {
namespace Astar {

template <class N>
concept IHasNeighbours = requires(const N& node) {
    { *node.Neighbors().begin() } -> std::convertible_to<const N*>;
};

// An immutable path. Longer paths share their beginning with it.
template <class N>
class Path {
public:
    explicit Path(N start) : last(std::make_shared<Step>(Step{std::move(start)})) {}

    const N& LastStep() const { return last->value; }
    std::optional<Path> PreviousSteps() const {
        return last->previous ? std::optional(Path(last->previous)) : std::nullopt;
    }
    double TotalCost() const { return last->totalCost; }

    Path AddStep(N step, double stepCost) const {
        return Path(std::make_shared<const Step>(Step{std::move(step), last, TotalCost() + stepCost}));
    }

    // From the last step back to the start.
    std::vector<N> Steps() const {
        std::vector<N> steps;
        for (const Step* step = last.get(); step; step = step->previous.get()) steps.push_back(step->value);
        return steps;
    }

private:
    struct Step {
        N value;
        std::shared_ptr<const Step> previous;
        double totalCost = 0;
    };

    explicit Path(std::shared_ptr<const Step> last) : last(std::move(last)) {}

    std::shared_ptr<const Step> last;
};

// The smallest priority comes out first, and values of equal priority in the order they went in.
template <class P, class V>
class PriorityQueue {
public:
    bool IsEmpty() const { return list.empty(); }
    void Enqueue(P priority, V value) { list.emplace(std::move(priority), std::move(value)); }

    V Dequeue() {
        if (IsEmpty()) throw std::out_of_range("The queue is empty.");
        return std::move(list.extract(list.begin()).mapped());
    }

private:
    std::multimap<P, V> list;
};

template <IHasNeighbours N, class Distance, class Estimate>
std::optional<Path<const N*>> FindPath(const N& start, const N& destination, Distance distance, Estimate estimate) {
    std::unordered_set<const N*> closed;
    PriorityQueue<double, Path<const N*>> open;
    open.Enqueue(0, Path(&start));
    while (!open.IsEmpty()) {
        const Path<const N*> path = open.Dequeue();
        const N* last = path.LastStep();
        if (last == &destination) return path;
        if (!closed.insert(last).second) continue;
        for (const N* neighbor : last->Neighbors()) {
            const Path<const N*> longer = path.AddStep(neighbor, distance(*last, *neighbor));
            open.Enqueue(longer.TotalCost() + estimate(*neighbor), longer);
        }
    }
    return std::nullopt;
}

class AstarNode {
public:
    explicit AstarNode(Engine::Handle<SerializedNode> node) : node(node) {}

    Engine::Handle<SerializedNode> Node() const { return node; }
    // Each once, in the order they were first added.
    const std::vector<const AstarNode*>& Neighbors() const { return neighbors; }
    void AddNeighbor(const AstarNode& neighbor, Engine::Handle<SerializedTransition> transition);
    // The first that was added for it.
    Engine::Handle<SerializedTransition> GetTransitionToNeighbor(const AstarNode& neighbor) const;

private:
    std::vector<const AstarNode*> neighbors;
    Engine::Handle<SerializedNode> node;
    std::unordered_map<const AstarNode*, TransitionList> neighborTransition;
};

namespace AstarUtility {

using NodeDictionary = std::unordered_map<Engine::Handle<SerializedNode>, AstarNode*>;

// An empty validator accepts everything. Transitions are asked where they lead now, which fires the entry and graph
// transitions on the way.
std::vector<std::unique_ptr<AstarNode>> CreateGraph(
    const SerializedGraph& graph, NodeDictionary& nodesDictionary,
    const std::function<bool(const SerializedNode&)>& nodeValidator = {},
    const std::function<bool(const SerializedTransition&)>& transitionValidator = {});

}  // namespace AstarUtility
}  // namespace Astar

namespace GraphControllerExtension {

// Fills an empty list with the path of the fewest transitions, both ends included. It stays empty when there is none.
void GetPath(const SerializedGraph& graph, NodeList& list, Engine::Handle<SerializedNode> from,
             Engine::Handle<SerializedNode> to);

double Distance(const Astar::AstarNode& a, const Astar::AstarNode& b);
inline double Estimate(const Astar::AstarNode&) { return 1; }
inline bool ValidateNode(const SerializedNode&) { return true; }
inline bool ValidateTransition(const SerializedTransition&) { return true; }

}  // namespace GraphControllerExtension
}  // namespace Kavo::Graphs
