/*
 * Names two currencies; the aliases share their values, so `Coins` equals `SC`.
 */
#pragma once

enum class CurrencyType {
    SC = 0,
    SoftCurrency = SC,
    Coins = SC,
    HC = 1,
    HardCurrency = HC,
    Gems = HC,
};
