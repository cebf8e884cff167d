pragma ComponentBehavior: Bound
import QtQuick

// A list of tiles as a model whose rows stay put while the list changes: `sync` inserts and
// removes only the tiles that came or went (the longest run kept in order stays), so a view
// moves the others and animates the new ones alone.
ListModel {
    id: tiles

    // Tiles as the table maps give them ({ code, assetName, displayName }).
    function sync(list) {
        const next = list || []
        const n = count
        const m = next.length
        const old = []
        for (let i = 0; i < n; ++i)
            old.push(get(i).code)
        // kept[i][j]: the longest common run of old[i..] and next[j..].
        const kept = []
        for (let i = 0; i <= n; ++i)
            kept.push(new Array(m + 1).fill(0))
        for (let i = n - 1; i >= 0; --i) {
            for (let j = m - 1; j >= 0; --j) {
                kept[i][j] = old[i] === next[j].code ? kept[i + 1][j + 1] + 1
                                                     : Math.max(kept[i + 1][j], kept[i][j + 1])
            }
        }
        let i = 0
        let j = 0
        let row = 0
        while (i < n || j < m) {
            if (i < n && j < m && old[i] === next[j].code) {
                ++i
                ++j
                ++row
            } else if (j < m && (i >= n || kept[i][j + 1] >= kept[i + 1][j])) {
                insert(row, { code: next[j].code, assetName: next[j].assetName,
                              displayName: next[j].displayName })
                ++j
                ++row
            } else {
                remove(row)
                ++i
            }
        }
    }
}
