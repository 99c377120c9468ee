// checklayers MANIFEST SOURCE_DIR LAYER...
//
// Reads the manifest that the build writes (one "layer=path" line per program file) and the
// #include "..." lines of each file, with include paths taken from SOURCE_DIR, and fails
// (exit 1, one line per fault on stderr) when
// - a file includes a file of a layer above its own (LAYERs are given lowest first), or
// - file pairs (a source with its header, named alike) depend on each other through their
//   includes, directly or through other pairs.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ProgramFile {
    std::string path;   // relative to the source folder, as includes name it
    std::string pair;   // the path without its extension: a source and its header share it
    int rank;
};

std::vector<std::string> includesOf(const fs::path& file)
{
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    std::smatch match;
    while (std::getline(in, line))
        if (std::regex_search(line, match, include))
            found.push_back(match[1]);
    return found;
}

// The pairs that lie on a circle of includes, one list per circle (Tarjan's strongly
// connected components of more than one pair).
class Circles {
public:
    explicit Circles(const std::map<std::string, std::set<std::string>>& edges) : m_edges(edges)
    {
        for (const auto& [pair, targets] : m_edges)
            if (!m_index.count(pair))
                visit(pair);
    }
    const std::vector<std::vector<std::string>>& found() const { return m_found; }

private:
    void visit(const std::string& pair)
    {
        m_index[pair] = m_low[pair] = m_next++;
        m_stack.push_back(pair);
        m_onStack.insert(pair);
        const auto targets = m_edges.find(pair);
        if (targets != m_edges.end())
            for (const std::string& target : targets->second) {
                if (!m_index.count(target)) {
                    visit(target);
                    m_low[pair] = std::min(m_low[pair], m_low[target]);
                } else if (m_onStack.count(target)) {
                    m_low[pair] = std::min(m_low[pair], m_index[target]);
                }
            }
        if (m_low[pair] != m_index[pair])
            return;
        std::vector<std::string> component;
        std::string member;
        do {
            member = m_stack.back();
            m_stack.pop_back();
            m_onStack.erase(member);
            component.push_back(member);
        } while (member != pair);
        if (component.size() > 1) {
            std::sort(component.begin(), component.end());
            m_found.push_back(component);
        }
    }

    const std::map<std::string, std::set<std::string>>& m_edges;
    std::map<std::string, int> m_index, m_low;
    std::vector<std::string> m_stack;
    std::set<std::string> m_onStack;
    std::vector<std::vector<std::string>> m_found;
    int m_next = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: checklayers MANIFEST SOURCE_DIR LAYER...\n");
        return 2;
    }
    const fs::path sourceDir = fs::weakly_canonical(argv[2]);
    std::map<std::string, int> rankOf;
    for (int i = 3; i < argc; ++i)
        rankOf[argv[i]] = i - 3;

    std::ifstream manifest(argv[1]);
    if (!manifest) {
        std::fprintf(stderr, "checklayers: cannot read %s\n", argv[1]);
        return 2;
    }
    std::map<std::string, ProgramFile> files;  // by path relative to the source folder
    std::string line;
    while (std::getline(manifest, line)) {
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string layer = line.substr(0, equals);
        if (!rankOf.count(layer)) {
            std::fprintf(stderr, "checklayers: %s names no layer of %s\n", line.c_str(), argv[1]);
            return 2;
        }
        const fs::path path = fs::weakly_canonical(line.substr(equals + 1));
        const std::string relative = path.lexically_relative(sourceDir).generic_string();
        files[relative] = {relative, fs::path(relative).replace_extension().generic_string(), rankOf[layer]};
    }

    const std::vector<std::string> layers(argv + 3, argv + argc);
    std::vector<std::string> faults;
    std::map<std::string, std::set<std::string>> pairEdges;
    for (const auto& [path, file] : files) {
        pairEdges[file.pair];
        for (const std::string& included : includesOf(sourceDir / path)) {
            const auto target = files.find(included);
            if (target == files.end())
                continue;  // Qt's, the standard library's, or a generated file
            if (target->second.rank > file.rank)
                faults.push_back(path + " (" + layers[size_t(file.rank)] + ") includes " + included + " ("
                                 + layers[size_t(target->second.rank)] + ")");
            if (target->second.pair != file.pair)
                pairEdges[file.pair].insert(target->second.pair);
        }
    }
    const Circles circles(pairEdges);
    for (const std::vector<std::string>& circle : circles.found()) {
        std::string names;
        for (const std::string& pair : circle)
            names += (names.empty() ? "" : ", ") + pair;
        faults.push_back("these file pairs include each other, directly or through one another: " + names);
    }

    for (const std::string& fault : faults)
        std::fprintf(stderr, "%s\n", fault.c_str());
    if (!faults.empty())
        return 1;
    std::printf("No include runs upward and no file pairs include each other.\n");
    return 0;
}
