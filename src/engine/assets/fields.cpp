/*
 * Splits the source text of a field list into field names: commas inside a rule's brackets are
 * skipped, so "Required(name), InRange(width, 2, 12)" gives name and width. The names are views
 * into that text, which must outlive them.
 */
#include "engine/assets/fields.hpp"

#include "engine/core/text.hpp"

namespace {

/// The name is the whole entry, or the first argument of its rule.
std::string_view NameOf(std::string_view entry) {
    entry = entry.substr(0, entry.find_first_of(",)"));
    const size_t bracket = entry.find('(');
    return Trim(bracket == std::string_view::npos ? entry : entry.substr(bracket + 1));
}

}  // namespace

std::vector<std::string_view> field_rules::NamesIn(std::string_view source) {
    std::vector<std::string_view> names{NameOf(source)};
    int depth = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '(') ++depth;
        if (source[i] == ')') --depth;
        if (source[i] == ',' && depth == 0) names.push_back(NameOf(source.substr(i + 1)));
    }
    return names;
}
