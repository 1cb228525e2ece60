#pragma once

#include <QString>

#include "framework/component/wheel_picker.h"

namespace kelo {

/// Picks a province, a city in it and a district in that. An address is their names joined by "/"; a city
/// without districts gives one that ends in "/".
class AddressChoser : public WheelPicker {
    KELO_CLASS

public:
    /// @name The region tables, read on first use and shared by all pickers.
    /// @{
    static ArrayList provinces();
    /// An `ArrayList` of cities for each province.
    static Record citys();
    /// An `ArrayList` of districts for each province and city, joined as in "湖北省武汉市".
    static Record areas();
    /// @}

    /// The short form for a row: "湖北省/武汉市/江汉区" shows as "武汉市江汉区".
    static QString castForDisplay(const QString& address);

    /// Runs `change` when the preselection is not `defaultAddress`, so that a row shows it at once.
    void refresh() override;

    QString selectedAddress() const;
    QString selectedAddress2() const { return castForDisplay(selectedAddress()); }

    /// The number of columns: 1 for the province alone, up to 3.
    int level() const { return level_; }
    void setLevel(int level) { level_ = level; }
    const QString& defaultAddress() const { return defaultAddress_; }
    void setDefaultAddress(const QString& address) { defaultAddress_ = address; }

private:
    void setUpColumn(int index);
    /// Fills the columns from `first` on, each for what is selected to its left.
    void fillColumns(int first, const QStringList& preselected = {});
    ArrayList itemsOf(int index) const;

    int level_ = kMostColumns;
    QString defaultAddress_;
};

}  // namespace kelo
