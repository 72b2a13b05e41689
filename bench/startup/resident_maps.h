#pragma once
// Where a process's resident memory lies: the mappings that hold most of it,
// summed by file (the libraries' code and data, font caches) or kind (heap,
// stacks, anonymous memory). For finding what start-up could leave out.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lnc::bench {

// The mappings that hold most resident memory now, largest first.
inline void PrintLargestMappings(int count) {
    std::FILE* f = std::fopen("/proc/self/smaps", "r");
    if (!f) return;
    std::vector<std::pair<long, std::string>> maps;
    char line[512];
    std::string name;
    while (std::fgets(line, sizeof line, f)) {
        long kib = 0;
        if (std::sscanf(line, "Rss: %ld kB", &kib) == 1) {
            maps.emplace_back(kib, name);
        } else if (std::strchr(line, '-') && std::strchr(line, ':') && line[0] != ' ') {
            // "start-end perms offset dev inode   path"
            const char* path = std::strchr(line, '/');
            const char* bracket = std::strchr(line, '[');
            name = path ? path : bracket ? bracket : "(anonymous)\n";
            if (!name.empty() && name.back() == '\n') name.pop_back();
        }
    }
    std::fclose(f);
    std::map<std::string, long> byName;
    for (const auto& [kib, n] : maps) byName[n] += kib;
    std::vector<std::pair<long, std::string>> sorted;
    for (const auto& [n, kib] : byName) sorted.emplace_back(kib, n);
    std::sort(sorted.rbegin(), sorted.rend());
    std::fprintf(stderr, "\nLargest resident mappings:\n");
    for (int i = 0; i < count && i < int(sorted.size()); ++i)
        std::fprintf(stderr, "%8ld KiB  %s\n", sorted[std::size_t(i)].first, sorted[std::size_t(i)].second.c_str());
}

}  // namespace lnc::bench
