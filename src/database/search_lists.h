#pragma once

// The search lists of the list windows, item for item (duplicates and odd blanks included): the
// database must hold rows that these keys find.

#include <array>
#include <string_view>

namespace database::searchlists {

// Calibre list of the rifle cartridge window and of the two-cartridge chooser.
inline constexpr std::array<std::string_view, 163> rifleCalibres{
    "17 Remington", "204 Ruger", "218 Bee", "22 Hornet", "221 Rem fireball", "222 Remington",
    "223 Remington", "5,6 x 52R", "5,56 Nato", "22 PPC", "225 Winchester", "224 Weatherby Magnum",
    "22-250 Remington", "220 Swift", "223 WSSM", "5,6 x 50R Mag", "5,6 x 57 RWS", "6 mm PPC",
    "6 x 70R", "6,8 mm SPC", "243 Winchester", "6 mm Remington", "243 WSSM", "240 Weatherby Mag",
    "25-20 Winchester", "250 Savage", "257 Roberts", "25-06 Remington",
    "25 Winchester S.Short Mag.", "257 Weatherby Mag.", "6,53 Sramjet", "6,5 x 50 Giapponese",
    "6,5 x 52 Carcano", "6,5 x 55  Mauser Swedish", "260 Remington", "6,5 - 284",
    "6,5 Remington Mag.", "264 Winchester Mag.", "6,8 mm Remington SPC", "270 Winchester",
    "270 Winchester S.M.", "270 Winchester S.M.", "7 mm Mauser (7 x 57)", "7 x 57 mm R",
    "7 mm 08 Remington", "7 x 64 Brenneke", "7 x 65 R", "284 Winchester", "280 Remington",
    "7 mm Remington Mag.", "7 mm Remington S. Ultra Mag.", "7 mm Winchester S. Mag.",
    "7 mm Weatherby Mag.", "7 mm Dakota", "7 mm STW", "7 mm Remington Ultra Mag.", "7,21 FireHawk",
    "7,5 x 55  Swiss", "7,62 x 39 Russian", "30 Carbine", "30 T/C Hornady", "30-30 Winchester",
    "300 Savage", "307 Winchester", "30-40 Krag", "7,62 x 54 R Russian", "308 Marlin Express",
    "308 Winchester", "7,62  x 51 Nato", "30-06 Springfield", "300 H&H Mag.", "308 Norma Mag.",
    "300 Winchester Mag", "300 Remington Short Ultra Mag.", "300 Winchester Short Mag.",
    "300 Weatherby Mag.", "300 Dakota", "300 Pegasus", "300 Remengton Ultra Mag.",
    "30 - 378 Weatherby Mag.", "308 Warbird", "7,65 x 53 Argentino", "303 British",
    "7,7 x 58 Arisaka", "32 - 20 Winchester", "32 Winchester Special", "8 x 57 JS", "8 x 57 JRS",
    "8 x 64 S", "8 x 68 S", "325 WSM", "8 mm Remington Mag.", "330 Dakota", "338-06",
    "338 Winchester Mag.", "338 Remington Ultra Mag.", "338 Laupa Mag.", "338 RCM",
    "338-378 Weatherby Mag.", "338 Titan", "338 A-Square", "338 Excaliber", "338 Blaser Mag.",
    "348 Winchetser", "357 Magnum", "35 Remington", "356 Winchester", "35 Whelen", "358 Norma Mag.",
    "358 STA", "9,3 x 57", "9,3 x 62", "9,3 x 64", "9,3 x 74 R", "375 Winchester", "375 H&H Mag.",
    "375 Dakota", "375 Ruger", "375 Weatherby Mag.", "375 JRS", "375 Remington Ultra Mag.",
    "375 A-Square", "376 Steyer", "378 Weatherby Mag.", "38- 55 Winchester", "38- 40 Winchester",
    "41 Magnum", "450/400 Nitro Express", "405 Winchestwer", "416 Taylor", "416 Hoffman",
    "416 Remington Mag.", "416 Rigby", "416 Rigby R", "416 Dakota", "416 Weatherby", "416 Meteor",
    "425 Express", "40 - 40 Winchester", "44 Remington Mag.", "444 Marlin", "40 - 70 Government",
    "450 Bushmaster", "450 Marlin", "450 Nitro Express", "458 Winchester Mag.", "458 Lott",
    "450 Ackley", "450 Dakota", "460 Short A-Square", "460 Weatherby Mag.", "470 Nitro Express",
    "495 A-Square", "500 Nitro Express", "500 A-Square", "50 BMG", "505 Gibbs", "577 Nitro Express",
    "577 Tyrannosaur", "600 Nitro Express", "700 Nitro Express", "12/70 Canna Liscia",
    "12/76 Canna Liscia",
};

// Brand list of the rifle cartridge window and of the two-cartridge chooser.
inline constexpr std::array<std::string_view, 22> rifleBrands{
    "A-Square", "Blaser", "Brenneke", "Dakota", "Federal", "Fiocchi", "Geco", "Hornady", "Lapua",
    "Lazzeroni", "MFS", "Norma", "Nosler", "PMC", "PMP", "Remington", "RWS", "Sako",
    "Sellier & Bellot", "Speer", "Weatherby", "Winchester",
};

// Calibre list of the pistol cartridge window.
inline constexpr std::array<std::string_view, 38> pistolCalibres{
    "22 LR", "25 Auto", "30 Luger", "32 H&R Mag", "32 Short Colt", "32 H&R Mag", "32 Auto",
    "32 SW Long", "7,65 x 25  Tokarev", "8 mm Steyer", "9 mm Makarov", "9 x 21 IMI", "9 mm Luger",
    "9 x 23 Winchester", "9 mm Browning", "38 Long Colt", "38 Short Colt", "38 Special", "38 Super",
    "357 Magnum", "357 SIG", "40 S&W", "10 mm Auto", "41 Remington Mag.", "44 Colt", "44 Russian",
    "44 Special", "44 Remington Mag", "44-40", "45 ACP", "45 Winchester Mag.", "45 Colt",
    "454 Casull", "460 S&W", "475 Linebaugh", "480 Ruger", "50 AE", "500 S&W",
};

// Brand list of the pistol cartridge window.
inline constexpr std::array<std::string_view, 14> pistolBrands{
    "Black Hill", "Blazer", "Federal", "Fiocchi", "Geco", "Hornady", "Lapua", "MagTech", "PMC",
    "PMP", "Remington", "Sellier & Bellot", "Speer", "Winchester",
};

// Designation list of the bullet-diameter window.
inline constexpr std::array<std::string_view, 465> designations{
    "14-222 Remington", "14 Walker", "17 HM2", "17 HMR", "17 Bee", "17 Bee Ackley", "17 Hornet",
    "17 Javalina", "17 Mach IV", "17 Remington", "17-222 Remington", "17-222 Remington Mag",
    "17-223 Remington", "17 Bumble Bee", "17 Mach III", "5mm-223 Remington", "20 Tactical",
    "204 Ruger", "218 Bee", "22 Remington Jet", "22 Hornet", "22 K Hornet", "22 Short Rimfire",
    "22 LR", "22 LR Mag", "219 Donaldson Wasp", "219 Zipper", "219 Zipper Improved", "22 Benchrest",
    "22 Carbine", "22 CHeeta Mk II", "22 Eargesplitten", "22 Newton", "22 PPC", "22 Waldog",
    "22 WCF", "22/06 Easling", "22/30-30 Improved", "22/6.5x54", "22-15-60 Stevens",
    "22-243 Middlestead", "22-250 Remington", "22-250 Remington Imp.", "22-284 Winchester",
    "22-303 Falcon", "22-303 Sprinter", "22-303 Swift", "22-350 Remington", "220 Jaybird",
    "220 Russian", "220 Swift", "220 Weatherby", "220 Wotkyns-Wilson", "221 Remington Fireball",
    "222 Remington", "222 Remington Magnum", "222 Rimmed", "223 Remington", "223 WSSM", "224 Clark",
    "224 R-C Maxi", "224 Stark", "224 Weatherby", "225 Winchester", "2R Lovell",
    "5.56 x 50 mm Magnum", "5.6 x 35 R", "5.6 x 50 R Magnum", "5.6 x 57 mm RWS", "5.7mm MMJ",
    "22 Savage Hi Power", "228-284 R&M", "230 Ackley Short", "240 Cobra", "240 SGW",
    "240 Weatherby", "243 Flash", "243 Improved", "243 Page", "243 Rockchucker",
    "243 Rockchucker Super", "243 Spitfire", "243 Winchester", "243 WSSM", "243/303", "6 x 47 mm",
    "6 x 62 Freres", "6 mm Arch", "6 mm Benchrest Norma", "6 mm Benchrest Rem", "6 mm Express Jr",
    "6 mm International", "6 mm Lee Navy", "6 mm Pipsqueak", "6 mm PPC", "6 mm Remington",
    "6 mm Remington Improved", "6 mm/30-30 Improved", "6 mm / 6,5 x 54", "6 mm 222 Remington",
    "6 mm 223 Remington", "6 mm 224 Weatherby", "6 mm 225 Winchester", "6 mm 250 Savage",
    "6 mm 284 Winchester", "6 mm 350 Remington", "6 mm Beanchrest", "6 mm T.C.U.", "25 ACP",
    "25 Gibbs", "25 Hornet", "25 ICL Magnum", "25 Remington", "25 T.C.U.", "25 Tomcat", "25 WSSM",
    "25-06 Remington", "25-06 Remington Improved", "25-20 WCF", "25-25 Stevens", "23-35 Winchester",
    "25-36 Marlin", "25-224 Weatherby", "25-285 Winchester", "25-303 British", "25-308 Winchester",
    "250-3000 Improved", "250-3000 Savage", "256 Winchester", "257 Baker Magnum", "257 Kimber",
    "257 Roberts", "257 Roberts Improved", "257 Scramjet", "257 Weatherby", "6,3 x 53R Finnish",
    "25 I.H.M.S.A,", "260 Remington", "264 Blackbird", "264 Hollis", "264 Phantom",
    "264 Winchester Magnum", "265 RCBS", "6,5-06 Springfield", "6,5-257 Roberts",
    "6,5-280 Imp. RCBS", "6,5-284 Norma", "6,5-284 Winchester", "6,5-300 Wertheby",
    "6,5-300 Wright-Hoyer", "6,5 / 30-30 Improved", "6,5 Benchrest", "6,5 Express Junior",
    "6,5 Gibbs", "6,5 ICL Magnum", "6,5 x 50 Arisaka", "6,5 x 52 Carcano", "6,5 x 53 Dutch",
    "6,5 x 54 Mannlicher", "6,5 x 54 Mauser", "6,5 x 55 Swedish", "6,5 x 57 Mauser", "6,5 x 57R",
    "6,5 x 6,8 Schuler", "6,7 x 60 EGM", "6,5 I.H.M.S.A.", "6,5 JDJ", "6,5 TCU", "6,5 x 39",
    "270Gibbs", "270 ICL Magnum", "270 Savage", "270 Weatherby", "270 Winchester",
    "270 Winchester SM", "270-284 Winchester", "270-300 Weatherby", "270-303 British", "277 Smith",
    "6.8 Remington SPC", "270 I.H.M.S.A.", "270 REN", "280 Remington", "280 Remington Imp.",
    "284 Firebird", "284 Tomahawk", "284 Winchester", "285 OKH", "7 mm Benchrest", "7 mm Dakota",
    "7 mm Gibbs", "7 mm ICL Magnum", "7 mm JRS", "7 mm Mashburn", "7 mm Remington Mag.",
    "7 mm Remington Short UM", "7 mm Remington UM", "7 mm S.T. Easterner", "7 mm S.T. Westerner",
    "7 mm Smith Magnum", "7 mm Weatherby", "7 mm Winchester SM", "7 mm-08 Remington",
    "7 mm-30 Waters", "7 mm-300 Weatherby", "7 mm-350 Remington", "7 x 33 mm Sako",
    "7 x 54 mm Mannlicher", "7 x 57 mm Mauser", "7 x 57R mm", "7 x 61 mm Sharpe & Hart",
    "7 x 6 4 mm Brenneke", "7 x 65R mm Brenneke", "7 mm Benchrest", "7 mm I.H.M.S.A.",
    "7 mm International", "7 mm TCU", "7 mm US", "7 x 45 mm Ingram", "7 x 45  mm GJW",
    "7,35 Carcano", "30 Benchrest", "30 Carbine", "30 Cody", "30 Gibbs", "30 ICL Magnum",
    "30 Newton", "30 Remington", "30 Smith", "30-06 Ackley", "30-06 Springfield", "30-30 Ackley",
    "30-30 Winchester", "30-40 Krag", "30-224 Weatherby", "30-284 Winchester", "30-338 Winchester",
    "30-350 Remington", "30-378 Weatherby", "30-444 Marlin", "300 Dakota", "300 H&H Magnum",
    "300 ICL Magnum", "300 Lapua Magnum", "300 Remington SAUM", "300 Remington UM", "300 Savage",
    "300 VJR", "300 Weatherby", "300 Winchester", "300 Winchester SM", "303 Savage",
    "307 Winchester", "308 Norma Magnum", "308 Patriot", "308 Warbird", "308 Winchester",
    "308 x 1-1/2 Barnes", "309 Hammond", "309 JDJ", "310 Cadet", "7.5x 54 mm MAS",
    "7.5 x 55 mm Swiss", "30 Herrett", "30 I.H.M.S.A.", "30-357 Paxton", "300 Whisper",
    "308-32-20 Winchester", "7,65 Browning", "30 Luger  (7,65 Parabellum)", "30 Mauser (7,63)",
    "35 S&W Auro", "7,65 Mas", "7,62 mm Nagant", "7,62 x 39 mm Russian", "7,62 x 54 mm Russian",
    "303 British", "7,65 x 53 mm Argentino", "32 Auto", "32 NAA", "32-20 Winchester",
    "7,7 x 58 mm Arisaka", "32 H&R Magnum", "32 S&W", "32 S&W Long", "32-20 Winchester",
    "7,62 x 25 mm Tokarev", "8 x 57 mm J Mauser", "8 x 57 mm JR Mauser", "8 x 72 mm R Sauer & Sohn",
    "32 Remington", "32 Winchester SL", "32-40 Winchester", "323 Hollis", "325 WSM", "8 mm Gibbs",
    "8 mm PMM", "8 mm Remington Mag.", "8 mm-06 Springfield", "8 x 57 mm JRS Mauser",
    "8 x 57 mm JS Mauser", "8 x 60 mm S", "8 x 64 mm S", "8 x 68 mm Magnum",
    "8,2 x 53 mm R Finnish", "8 mm I.H.M.S.A.", "33 Poacher's Pet", "33 Winchester", "330 Dakota",
    "338 A-Square", "338 Galaxy", "338 Lapua Magnum", "338 Remington UM", "338 Scovill",
    "338 Titan", "338 Winchester", "338-06 A-Square", "338-50 Talbot", "338-223 Remington",
    "338-378 Weatherby", "340 Weatherby", "338 I.H.S.M.A.", "338 JDJ # 2", "348 Winchester",
    "357 SIG", "8 mm  Roth Steyer", "380 ACP", "9 mm Browning", "9 x 18 mm Makarov",
    "9 x 19 mm Luger", "9 x 21 mm IMI", "9 x 23 mm Largo", "9 mm Bayard", "9 mm Ultra",
    "9 mm Glisenti", "9 mm Steyer", "9 mm Makarov", "9 x 57 Mauser", "357 Magnum", "35 I.H.M.S.A.",
    "357 Herrett", "357 Maximum", "357-44 Bain-Davis", "38 Special", "38 Super", "35 Ackley Magnum",
    "35 G&H Magnum", "35 Newton", "35 Remington", "35 Whelen", "35 Winchester", "35 Winchester SL",
    "35-30 Ackley", "35-284 Winchester", "35-444 Marlin", "350 Griffin & Howe",
    "350 Remington Magnum", "350 Smith", "351 Winchester SL", "356 Winchester", "358 JDJ",
    "358 Norma Magnum", "358 S.T. Alaskan", "358 U.M.T.", "358 Winchester", "9,3 x 53R mm Finnish",
    "9.3 x 57 mm Mauser", "9,3 x 62 mm Mauser", "9,3 x 64 mm Brenneke", "9,3 x 74 mm", "375 Dakota",
    "375 Flanged Express", "375 Forsberg", "375 H&H Magnum", "375 Hellcat", "375 ICL Magnum",
    "375 JDJ", "375 JRS", "375 Remington UM", "375 Saturn", "375 Scovill", "375 Weatherby",
    "375 Whelen", "375 Winchester", "375-338 Chatfield", "375/38-40 Rimless", "376 Steyr",
    "378 Weatherby", "38-55 Winchester", "375 JDJ", "40 S&W", "400 CorBon", "10 mm Auto",
    "38-40 Winchester", "401 Herter Powermag", "400 Whelen", "405 Winchester", "41 S&W Magnum",
    "411 JDJ", "411 Magnum", "416 Barnes", "416 Dakota", "416 Hoffman", "416 Remington Magnum",
    "416 Rigby", "416 Taylor", "416 Weatherby", "10,75 x 68 mm Mauser", "10,75 x 73 mm Express",
    "44 - 40 Winchester", "44 Magnum", "44 Remington Magnum", "44 S&W Russian", "44 Webley",
    "44 Colt", "44 Bull Dog", "444 Marlin", "44 Auto Mag", "44 Special", "44-40 Winchester",
    "445 Super Mag", "11,75 mm Montenegrino", "10,4 mm Ordinanza Italiana",
    "577- 450 Martini Henry", "45 ACP", "45 Colt", "454 Casull", "45 Auto Rim", "45 Glock Auto",
    "45 Super", "45 Webley", "45 Winchester Magnum", "460 Rowland", "45-70 Government",
    "45-90 Government", "450 Ackley Magnum", "450 Alaskan", "450 Marlin", "450 Nitro Express",
    "450 Smith", "450 Watts Magnum", "457 WWG Magnum", "458 Lott", "458 Winchester",
    "458 x 1-1/2 Barnes", "\"458 x 2\"\" American\"", "460 Weatherby", "470 Nitro Express",
    "475 A&M Magnum", "475 OKH Magnum", "475 Linebaugh", "475 Wildey Magnum", "480 Ruger",
    "495 A-Square", "50 Action Express", "495 A-Square", "50 Alaskan", "500 S&W", "500 A-Square",
    "500 Nitro Express", "577 Nitro Express", "50 BMG", "500 Jeffery", "600 Nitro Express",
    "700 Nitro Express",
};

// Inch diameter list of the bullet-diameter window.
inline constexpr std::array<std::string_view, 53> inchKeys{
    "0,14", "0,172", "0,196", "0,204", "0,222", "0,223", "0,224", "0,227", "0,228", "0,230",
    "0,243", "0,251", "0,257", "0,264", "0,277", "0,282", "0,308", "0,309", "0,31", "0,311",
    "0,312", "0,318", "0,321", "0,323", "0,329", "0,338", "0,348", "0,355", "0,356", "0,357",
    "0,358", "0,366", "0,375", "0,40", "0,401", "0,405", "0,41", "0,411", "0,416", "0,424", "0,427",
    "0,429", "0,45", "0,451", "0,452", "0,458", "0,475", "0,5", "0,51", "0,585", "0,511", "0,622",
    "0,7",
};

} // namespace database::searchlists
