#pragma once

/// The three balances of the wallet, in the order the profile keeps them.
enum class Currency { Sweets, Coins, Diamonds };

/// What something costs: an amount of one currency. An amount of 0 or less costs nothing.
struct Price {
    Currency currency = Currency::Coins;
    int amount = 0;

    static Price sweets(int amount) { return {Currency::Sweets, amount}; }
    static Price coins(int amount) { return {Currency::Coins, amount}; }
    static Price diamonds(int amount) { return {Currency::Diamonds, amount}; }
};
