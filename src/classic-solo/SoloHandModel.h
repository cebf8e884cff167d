#pragma once
// The Solo hand as a list model for the hand row: one row per hand tile in hand order, keyed by
// the tile's id. A draw inserts one row at the drawn tile's sorted place, a discard or a kong
// removes rows, and the marks (role, just drawn, recommended) update in place, so that a delegate
// lives exactly as long as its tile is in the hand and the row can animate tiles in and out.
//
// Roles: tileId (UUID text), code (the tile's order index), assetName, displayName, role ("meld",
// "pair", "floater" or "bonus"), isSeason, isDrawn, isRecommended.

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <vector>

#include "classic-solo/rules/SoloGame.h"
#include "foundation/KeyedListModel.h"

class SoloHandModel : public KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each Solo game model owns its hand")

public:
    enum Role {
        TileIdRole = Qt::UserRole + 1,
        CodeRole,
        AssetNameRole,
        DisplayNameRole,
        RoleRole,
        IsSeasonRole,
        IsDrawnRole,
        IsRecommendedRole,
    };
    Q_ENUM(Role)

    struct Row {
        SoloHandTile::ID id{};
        QString idText;
        SoloTile tile;
        SoloTileRole role = SoloTileRole::floater;
        bool isDrawn = false;
        bool isRecommended = false;

        friend bool operator==(const Row&, const Row&) = default;
    };

    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;

    // A row as a map of its roles; empty for a row out of range.
    Q_INVOKABLE QVariantMap get(int row) const;
    // The row of a tile id, or -1.
    Q_INVOKABLE int rowOf(const QString& tileId) const;

    // Brings the rows in line with the game's hand and its marks.
    void publish(const SoloGame& game);
    const std::vector<Row>& rows() const { return m_rows; }

private:
    std::size_t rowTotal() const override { return m_rows.size(); }
    QVariant rowData(std::size_t row, int role) const override;

    std::vector<Row> m_rows;
};
