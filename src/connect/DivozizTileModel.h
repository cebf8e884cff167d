#pragma once
// The tiles of a board as a list model for the board view: one row per tile of the board's list,
// removed ones included (the view draws nothing for them), in list order, so a row keeps its
// tile for the whole life of a board. The position roles are tileX, tileY and tileZ (half-tile
// units and layer) so that they do not clash with an Item's own x, y and z in a delegate.
// A new deal resets the model; every later change (selection,
// removal, gravity, covered flags, re-dealt faces, an undo) updates only the rows and roles that
// changed, so a delegate is rebuilt only when its own tile changes.

#include <QtQml/qqmlregistration.h>
#include <QSet>
#include <QStringList>
#include <vector>

#include "connect/rules/ConnectTypes.h"
#include "foundation/KeyedListModel.h"

class DivozizTileModel : public KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each board model owns its tile list")

public:
    enum Role {
        TileIdRole = Qt::UserRole + 1,
        ValRole,  // text, or undefined for a blank face
        TileXRole,
        TileYRole,
        TileZRole,
        IsSelectedRole,
        IsEmptyRole,
        IsCoveredRole,
        IsHintedRole,    // one of the two tiles of the current hint
        IsBotFocusRole,  // a tile the bot is about to pick
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;

    // A tile as a map (id, val, x, y, z and the three flags); empty for a row out of range.
    Q_INVOKABLE QVariantMap get(int row) const;
    // The row of a tile id, or -1.
    Q_INVOKABLE int rowOf(const QString& tileId) const;

    // Brings the rows in line with the tiles; true when anything changed.
    bool publish(const std::vector<connect::DivozizTile>& tiles);
    void setHinted(const QSet<QString>& ids);
    void setBotFocus(const QSet<QString>& ids);

    const std::vector<connect::DivozizTile>& tiles() const { return m_tiles; }
    const QString& idText(int row) const { return m_ids[static_cast<std::size_t>(row)]; }

private:
    std::size_t rowTotal() const override { return m_tiles.size(); }
    QVariant rowData(std::size_t row, int role) const override;
    void rowsReplaced() override;
    void updateMarks(QSet<QString>& marks, const QSet<QString>& ids, int role);

    std::vector<connect::DivozizTile> m_tiles;
    std::vector<QString> m_ids;
    QSet<QString> m_hinted;
    QSet<QString> m_botFocus;
};
