#pragma once
// The summary line of a headless run: `scene=NAME index=I frames=N time=T hash=H`
// followed by the fields that the game adds (e.g. won=, deaths=).

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ef {

class Engine;

/// Computes one field's value from the engine at the end of a run.
using SummaryField = std::function<std::string(Engine&)>;

/// Adds a field after the engine's own; fields keep the order they were added in.
bool addSummaryField(std::string name, SummaryField field);

/// Every field of the summary, in order, with its value now.
std::vector<std::pair<std::string, std::string>> summaryFields(Engine& engine, int frames);

/// The fields as one line, "name=value" separated by spaces.
std::string summaryLine(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace ef
