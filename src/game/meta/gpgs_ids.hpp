/*
 * Gives each achievement a compile-time name for the string that identifies it, so that calling
 * code never spells the string out. The same strings serve as keys at run time: achievement
 * records are looked up by them, and each cabinet's save data lists the trophies it holds by them.
 * `Constant` pairs a name with its identifier for code that has to go through the whole set.
 */
#pragma once

#include <span>
#include <string_view>

/// The achievements' identifiers in the game services. Saved games hold them too: never change one.
namespace game::GPGSIds {

// The constants are `inline`, so the header can be included in many sources without a separate
// definition. Each views a string literal, which lives as long as the program, so a view may be
// kept without copying. A `std::string` parameter, as in ListOfCabinets::PlaceTrophy, needs an
// explicit conversion.
inline constexpr std::string_view achievement_a_good_start = "VorlakTrophy000001";
inline constexpr std::string_view achievement_addicted_to_football = "VorlakTrophy000002";
inline constexpr std::string_view achievement_air_ace = "VorlakTrophy000003";
inline constexpr std::string_view achievement_always_hungry = "VorlakTrophy000004";
inline constexpr std::string_view achievement_bad_tactics = "VorlakTrophy000005";
inline constexpr std::string_view achievement_ballerang = "VorlakTrophy000006";
inline constexpr std::string_view achievement_better_than_creators = "VorlakTrophy000007";
inline constexpr std::string_view achievement_between_eyes = "VorlakTrophy000008";
inline constexpr std::string_view achievement_big_shopping = "VorlakTrophy000009";
// The number is padded with zeros to six digits, which gives every identifier 18 characters. The
// padding is part of the key: cabinets compare whole strings, so "VorlakTrophy10" would not match
// this one.
inline constexpr std::string_view achievement_billionaire = "VorlakTrophy000010";
inline constexpr std::string_view achievement_bowels_kick = "VorlakTrophy000011";
inline constexpr std::string_view achievement_burn_them_all = "VorlakTrophy000012";
inline constexpr std::string_view achievement_carpenters_son = "VorlakTrophy000013";
inline constexpr std::string_view achievement_clickbot = "VorlakTrophy000014";
inline constexpr std::string_view achievement_cpu_overheat = "VorlakTrophy000015";
inline constexpr std::string_view achievement_crowds_lover = "VorlakTrophy000016";
inline constexpr std::string_view achievement_days_of_fire = "VorlakTrophy000017";
inline constexpr std::string_view achievement_deal_with_it = "VorlakTrophy000018";
inline constexpr std::string_view achievement_destructive_hobby = "VorlakTrophy000019";
inline constexpr std::string_view achievement_die_hard = "VorlakTrophy000020";
inline constexpr std::string_view achievement_dronehunter = "VorlakTrophy000021";
inline constexpr std::string_view achievement_empty_ball_machine = "VorlakTrophy000022";
inline constexpr std::string_view achievement_faithful_fan = "VorlakTrophy000023";
inline constexpr std::string_view achievement_firestarter = "VorlakTrophy000024";
inline constexpr std::string_view achievement_good_attacker = "VorlakTrophy000025";
inline constexpr std::string_view achievement_hard_foul = "VorlakTrophy000026";
inline constexpr std::string_view achievement_hattrick = "VorlakTrophy000027";
inline constexpr std::string_view achievement_headhunter = "VorlakTrophy000028";
inline constexpr std::string_view achievement_hitman = "VorlakTrophy000029";
inline constexpr std::string_view achievement_journey = "VorlakTrophy000030";
inline constexpr std::string_view achievement_keep_your_nose_clean = "VorlakTrophy000031";
// LevelHard23AchievementController unlocks this one when no destructible box is left in its scene.
// It also reads this record on creation, to see whether it still has anything to do.
inline constexpr std::string_view achievement_master_of_disaster = "VorlakTrophy000032";
// Differs from the constant above only in its last word and number. Exchanging the two values
// would turn a saved trophy 32 into the other achievement.
inline constexpr std::string_view achievement_master_of_sabotage = "VorlakTrophy000033";
// The list is only roughly alphabetical, as this entry after the two above shows, so search for a
// name instead of relying on its place.
inline constexpr std::string_view achievement_masochist = "VorlakTrophy000034";
inline constexpr std::string_view achievement_might_hurt_someone_with_that = "VorlakTrophy000035";
inline constexpr std::string_view achievement_movie_enthusiast = "VorlakTrophy000036";
inline constexpr std::string_view achievement_natural_talent = "VorlakTrophy000037";
inline constexpr std::string_view achievement_perfect_efficiency = "VorlakTrophy000038";
inline constexpr std::string_view achievement_perfect_killer = "VorlakTrophy000039";
inline constexpr std::string_view achievement_perfect_polished = "VorlakTrophy000040";
inline constexpr std::string_view achievement_pinocchio = "VorlakTrophy000041";
inline constexpr std::string_view achievement_profligate = "VorlakTrophy000042";
inline constexpr std::string_view achievement_pulled_into_the_game = "VorlakTrophy000043";
inline constexpr std::string_view achievement_puzzle_master = "VorlakTrophy000044";
inline constexpr std::string_view achievement_pyromaniac_expert = "VorlakTrophy000045";
inline constexpr std::string_view achievement_ranking_up = "VorlakTrophy000046";
inline constexpr std::string_view achievement_ricochet = "VorlakTrophy000047";
inline constexpr std::string_view achievement_scorer_of_the_week = "VorlakTrophy000048";
inline constexpr std::string_view achievement_selfshots = "VorlakTrophy000049";
inline constexpr std::string_view achievement_sharpshooter = "VorlakTrophy000050";
inline constexpr std::string_view achievement_skip_replay = "VorlakTrophy000051";
inline constexpr std::string_view achievement_sniper = "VorlakTrophy000052";
inline constexpr std::string_view achievement_something_went_wrong = "VorlakTrophy000053";
inline constexpr std::string_view achievement_sower_of_death = "VorlakTrophy000054";
inline constexpr std::string_view achievement_storeroom_key = "VorlakTrophy000055";
inline constexpr std::string_view achievement_strongman = "VorlakTrophy000056";
inline constexpr std::string_view achievement_tactical_foul = "VorlakTrophy000057";
inline constexpr std::string_view achievement_target_practice = "VorlakTrophy000058";
inline constexpr std::string_view achievement_terrain_destroyer = "VorlakTrophy000059";
inline constexpr std::string_view achievement_the_collector = "VorlakTrophy000060";
inline constexpr std::string_view achievement_the_great_master = "VorlakTrophy000061";
// This and the next two share the start of their names, but their identifiers are unrelated keys;
// nothing in the strings marks them as stages of one achievement.
inline constexpr std::string_view achievement_throwin = "VorlakTrophy000062";
inline constexpr std::string_view achievement_throwin_fanatic = "VorlakTrophy000063";
inline constexpr std::string_view achievement_throwin_master = "VorlakTrophy000064";
inline constexpr std::string_view achievement_top_scorer = "VorlakTrophy000065";
inline constexpr std::string_view achievement_tough_nut = "VorlakTrophy000066";
inline constexpr std::string_view achievement_training_finished = "VorlakTrophy000067";
inline constexpr std::string_view achievement_trendsetter = "VorlakTrophy000068";
inline constexpr std::string_view achievement_u19_team_member = "VorlakTrophy000069";
inline constexpr std::string_view achievement_unstoppable = "VorlakTrophy000070";
inline constexpr std::string_view achievement_vorlak = "VorlakTrophy000071";
inline constexpr std::string_view achievement_welcome_to_the_puzzles = "VorlakTrophy000072";
inline constexpr std::string_view achievement_well_paid = "VorlakTrophy000073";
inline constexpr std::string_view achievement_wood_on_the_pitch = "VorlakTrophy000074";
// The numbers run from 1 to 75 without a gap, in the order of declaration. An added achievement
// needs a value that is not in use, such as one with 76, wherever its name is placed; renumbering
// to make room would attach saved trophies to other achievements.
inline constexpr std::string_view achievement_you_cant_hide_from_me = "VorlakTrophy000075";

// Makes the names available at run time, which the constants alone cannot do. Both members are
// views that own nothing, so an entry is cheap to copy, but the text behind it has to outlive it.
struct Constant {
    std::string_view name;
    std::string_view id;
};

/// Each of the above, with its name.
std::span<const Constant> All();

}  // namespace game::GPGSIds
