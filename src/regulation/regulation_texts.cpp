/*
 * Turns the Swedish texts of the regulation sheets into English by exact lookup, with the Swedish
 * wording itself as the key. A constant array of text pairs is the single source; the first lookup
 * builds a hash map from it, and later lookups share that map without changing it. RegulationText
 * is the entry that follows the program's language, while RegulationTextInEnglish goes straight to
 * the map whatever the language is. A text without a row comes back in Swedish, so a missing
 * translation shows up on the sheet and raises no error. Long lines are covered as fragments,
 * which have to be looked up one by one before they are joined.
 */
#include "regulation/regulation_texts.h"

#include <unordered_map>

#include "settings/form_translation.h"

namespace qn7 {

namespace {

// One row of the table. Both members need a string literal: the map keeps views and pointers into
// these texts and copies nothing, which works because literals live as long as the program. Long
// texts are written as several adjacent literals that the language joins into one, so the comma
// between the Swedish and the English half matters. Without it the two halves would merge into one
// key and english would be left null, and building a std::string from a null pointer is undefined
// behaviour.
struct TextPair {
  // The lookup key, which must equal the caller's text byte for byte, including case, punctuation,
  // line-break characters and spaces at either end. That is why "Lås värdet" and "lås värdet" have
  // a row each, and why "Inget tillägg pga stort Atemp" stands both with and without an opening
  // parenthesis. Rewording a Swedish caption where it is used means changing it here too,
  // otherwise it silently stays Swedish in the English sheets. The letters å, ä and ö must also
  // have the same encoding on both sides, since bytes are compared and not characters.
  const char* swedish;
  // The text shown instead. It is returned as it stands, so it carries its own spacing and line
  // breaks: "\rFgeo vägt = " becomes "\rFgeo mean = ", with the carriage return kept so that the
  // composed line still breaks there. Figures inside a text are plain wording and not computed;
  // "0,35" is simply written "0.35" on the English side. A changed limit therefore has to be
  // edited in both halves of the row. Several keys may share one English text, as "Klimatzon I"
  // and "Klimatzonen I" do, so a translated text cannot be traced back to its Swedish key.
  const char* english;
};

// The sheets' captions, the parts their composed lines are made of and the check's requirement
// lines, in the regulation's English terms.
constexpr TextPair kRegulationEnglish[] = {
    // Buttons and notes under the sheets.
    {"Gå till Boverkets hemsida om BBR", "Boverket's web page on BBR"},
    {"BBR Krav", "BBR requirements"},
    {"Beräkn.underlag", "Calc. basis"},
    {"Avbryt", "Cancel"},
    {"Tidigare version av denna meny finns under Hjälp,Programhantering",
     "An earlier version of this sheet is under Help, Program administration"},
    // Headings, column heads and rows.
    {"Primärenergital", "Primary energy number"},
    {"ej angiven", "not set"},
    {"Byggnadens primärenergital", "The building's primary energy number"},
    {"Solfångare producerar", "Solar collectors produce"},
    {"Vikt.fakt.*", "Weighting factor*"},
    {"Vikt.fakt.el", "Weighting f. el."},
    {"Vikt faktor", "Weighting f."},
    {"Geofaktor", "Geo. factor"},
    {"Vägt PE", "Weighted PE"},
    {"PE Värme", "PE heating"},
    {"PE Kyla", "PE cooling"},
    {"PE för el", "PE for el."},
    {"PE FastighEl", "PE prop. el."},
    {"Egenprod. kyla", "Own-produced cooling"},
    {"Egenproducerad kyla", "Own-produced cooling"},
    {"Solceller", "Solar cells"},
    {"Summa", "Sum"},
    {"Maskiner", "Equipment"},
    {"Belysning", "Lighting"},
    {"Fläktar", "Fans"},
    {"Extra elförbrukare", "Extra electricity users"},
    {"Medel-U-värde", "Mean U-value Um"},
    {"Krav på medel-U-värde enligt BBR", "Requirement on the mean U-value Um according to BBR"},
    {"Max installerad eleffekt för uppvärmning", "Max. installed electric power for heating"},
    {"Krav på max installerad eleffekt för värme enligt BBR",
     "Requirement on max. installed electric power for heating according to BBR"},
    {"Krav på specifik energianvändning enligt BBR", "Requirement on specific energy use according to BBR"},
    {"Totalt insamlad solel [kWh/m²]", "Total solar electricity collected [kWh/m²]"},
    {"* vägt för olika aggregat om sådana finns.", "* weighted over the air handling units where there are several."},
    // Parts of the composed lines.
    {"Redovisning av Primärenergital enligt ", "Primary energy number according to "},
    {"Redovisning av specifik energianvändning enligt ", "Specific energy use according to "},
    {" i ", " in "},
    {" i zon ", " in zone "},
    {". Klimatdata för ", ". Climate data for "},
    {", Geografisk justeringsfaktor är ", ", geographic adjustment factor "},
    {"sammanvägt korrektion\rPE vägt = ", "combined correction\rPE weighted = "},
    {"\rFgeo vägt = ", "\rFgeo mean = "},
    {"sammanvägt korrektion\rVikt.vägt = ", "combined correction\rWeighted = "},
    {"El till kylmaskiner har multiplicerats med ", "Electricity to chillers has been multiplied by "},
    {"Totalt insamlad solel ", "Total solar electricity collected "},
    {" Export av ", " Export of "},
    {"Vid simuleringen har indata valts enligt BEN ", "The simulation's input data follow BEN "},
    {"EGNA VÄRDEN PÅ PE-TAL!", "OWN PRIMARY ENERGY FACTORS!"},
    {"EGNA VÄRDEN PÅ Viktningsfaktorer!", "OWN WEIGHTING FACTORS!"},
    {"Okänd version", "Unknown version"},
    // The verdicts.
    {"Byggnadstypen har inget krav på primärenergital enligt BBR.",
     "The building type has no requirement on the primary energy number according to BBR."},
    {"Godkänt krav på primärenergital som enligt BBR ska vara mindre än",
     "Approved: under BBR the primary energy number shall be less than"},
    {"Ej godkänt krav på primärenergital som enligt BBR ska vara mindre än",
     "Not approved: under BBR the primary energy number shall be less than"},
    {"Godkänt krav på medel-U-värde som enligt BBR ska vara mindre än",
     "Approved: under BBR the mean U-value Um shall be less than"},
    {"Ej godkänt krav på medel-U-värde som enligt BBR ska vara mindre än",
     "Not approved: under BBR the mean U-value Um shall be less than"},
    {"Byggnadstypen har inget krav på max installerad eleffekt för värme enligt BBR.",
     "The building type has no requirement on max. installed electric power for heating according to BBR."},
    {"Godkänt värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än",
     "Approved: under BBR the max. installed electric power for heating shall be less than"},
    {"Ej godkänt värde på max installerad eleffekt för värme som enligt BBR ska vara mindre än",
     "Not approved: under BBR the max. installed electric power for heating shall be less than"},
    {"Inget krav", "No requirement"},
    {"Godkänd energianvändning", "Specific energy use approved"},
    {"EJ godkänd energianvändning", "Specific energy use NOT approved"},
    {"Godkänt medel-U-värde", "Mean U-value Um approved"},
    {"EJ godkänt medel-U-värde", "Mean U-value Um NOT approved"},
    {"Godkänt värde på installerad eleffekt för uppvärmning", "Installed electric power for heating approved"},
    {"EJ godkänt värde på installerad eleffekt för uppvärmning", "Installed electric power for heating NOT approved"},
    // The older sheet: its captions, settings panel and help boxes.
    {"Specifik energianvändning", "Specific energy use"},
    {"Ovanstående gäller med nedanstående villkor", "The above holds under the conditions below"},
    {"Fastighetselen vägs med faktorn 1,5 enligt de estniska reglerna.",
     "Under the Estonian rules the property electricity is weighted by the factor 1.5."},
    {"Dagtid", "Daytime"},
    {"Nattid", "Night-time"},
    {"Regelverk", "Regulations"},
    {"Typ av byggnad", "Type of building"},
    {"Lokalbyggnad", "Premises"},
    {"Bostadshus", "Dwellings"},
    {"Byggnadens lokalisering", "The building's location"},
    {"Klimatzon", "Climate zone"},
    {"Medelflöde uteluft [l/s,m²]", "Mean outdoor air flow [l/s,m²]"},
    {"för uppvärmningsperiod", "over the heating season"},
    {"när värme aktivt behöver tillföras", "while heat must be supplied"},
    {"vid uppvärmningsbehov", "at a heating demand"},
    {"matat in eget värde", "a value of your own"},
    {"Byggnaden är en- och tvåbostadshus med direktverkande el",
     "One- or two-dwelling building with direct electric heating"},
    {"Visa BBR:s krav för denna byggnad", "Show the BBR requirements for this building"},
    {"Använd data från värmeproducerande enheter", "Use the data of the heat-production units"},
    {"ytan ATemp", "Area Atemp"},
    {"Ändra", "Edit"},
    {"Installerad eleffekt", "Installed electric power"},
    {"Lås värdet", "Lock the value"},
    {"lås värdet", "Lock the value"},
    {"maxflöde vid DVUT", "Max. design flow"},
    {"Samma som nedanstående", "Same as below"},
    {"Frikyla till kylanläggningen från egen anläggning", "Free cooling to the cooling plant from an own plant"},
    {"Byggnadstyp: LOKALER", "Building type: PREMISES"},
    {"Byggnadstyp: BOSTÄDER", "Building type: DWELLINGS"},
    {"Krav på specifik energianvändning: 80-120 kWh/m² Atemp och år efter klimatzon (BBR 19)",
     "Requirement on specific energy use: 80-120 kWh/m² Atemp a year by climate zone (BBR 19)"},
    {"Tillägg vid uteluftsflöde över 0,35 l/s,m² under uppvärmningssäsongen",
     "Addition for an outdoor air flow above 0.35 l/s,m² over the heating season"},
    {"Genomsnittlig värmegenomgångskoefficient högst 0,6 W/m²K", "Mean thermal transmittance Um at most 0.6 W/m²K"},
    {"Eluppvärmda lokaler: 55-95 kWh/m² och installerad eleffekt 4,5-5,5 kW med tillägg",
     "Electrically heated premises: 55-95 kWh/m² and installed electric power 4.5-5.5 kW with additions"},
    {"Krav på specifik energianvändning: 90-130 kWh/m² Atemp och år efter klimatzon (BBR 19)",
     "Requirement on specific energy use: 90-130 kWh/m² Atemp a year by climate zone (BBR 19)"},
    {"Inget tillägg för uteluftsflöde", "No addition for the outdoor air flow"},
    {"Genomsnittlig värmegenomgångskoefficient högst 0,4 W/m²K", "Mean thermal transmittance Um at most 0.4 W/m²K"},
    {"Eluppvärmda bostäder: 55-95 kWh/m² och installerad eleffekt 4,5-5,5 kW med tillägg för Atemp över 130 m²",
     "Electrically heated dwellings: 55-95 kWh/m², installed electric power 4.5-5.5 kW, addition over 130 m² Atemp"},
    {"Visa för bostäder", "Show for dwellings"},
    {"Visa för lokaler", "Show for premises"},
    // The older sheet's versions, zones and building types.
    {"SVERIGE ", "SWEDEN "},
    {"ESTLAND", "ESTONIA"},
    {"Klimatzon I", "Climate zone I"},
    {"Klimatzon II", "Climate zone II"},
    {"Klimatzon III", "Climate zone III"},
    {"Klimatzon IV", "Climate zone IV"},
    {"Klimatzonen I", "Climate zone I"},
    {"Klimatzonen II", "Climate zone II"},
    {"Klimatzonen III", "Climate zone III"},
    {"Kalmar, Blekinge, Skåne och Hallands län samt i Västra Götalands län kommunerna Göteborg, Härryda, Mölndal, "
     "Partille och Öckerö.",
     "The counties of Kalmar, Blekinge, Skåne and Halland, and in Västra Götaland county the municipalities of "
     "Göteborg, Härryda, Mölndal, Partille and Öckerö."},
    {"Jönköpings, Kronobergs, Östergötlands, Södermanlands, Örebro, Västmanlands, Stockholms, Uppsala, Gotlands län "
     "samt Västra Götalands län utom kommunerna Göteborg, Härryda, Mölndal, Partille och Öckerö.",
     "The counties of Jönköping, Kronoberg, Östergötland, Södermanland, Örebro, Västmanland, Stockholm, Uppsala and "
     "Gotland, and Västra Götaland county except the municipalities of Göteborg, Härryda, Mölndal, Partille and "
     "Öckerö."},
    {"Västernorrlands, Gävleborgs, Dalarnas och Värmlands län",
     "The counties of Västernorrland, Gävleborg, Dalarna and Värmland."},
    {"Norrbottens, Västerbottens och Jämtlands län.", "The counties of Norrbotten, Västerbotten and Jämtland."},
    {"Om byggnaden är belägen i Norrbottens län, Västerbottens län, Jämtlands län tillhör byggnaden klimatzon I "
     "\n\r"
     "Om byggnaden är belägen i Västernorrlands län, Gävleborgs län, Dalarnas län eller Värmlands län, tillhör "
     "byggnaden klimatzon II. "
     "\n\r"
     "Övriga län tillhör klimatzon III. ",
     "A building in the counties of Norrbotten, Västerbotten or Jämtland belongs to climate zone I. "
     "\n\r"
     "A building in the counties of Västernorrland, Gävleborg, Dalarna or Värmland belongs to climate zone II. "
     "\n\r"
     "The other counties belong to climate zone III. "},
    {"Småhus mindre än 50m²", "One- or two-dwelling building smaller than 50 m²"},
    {"Flerbostadshus med lägenheter mindre än 35m²", "Multi-dwelling building with flats smaller than 35 m²"},
    {"Lokaler", "Premises"},
    {"Lokaler mindre än 50m²", "Premises smaller than 50 m²"},
    {"Småhus <50m²", "One- or two-dwelling building <50 m²"},
    {"Flerbostadshus <35m²", "Multi-dwelling building <35 m²"},
    {"Lokaler <50m²", "Premises <50 m²"},
    // The older sheet's requirement lines.
    {"med elvärme", "with electric heating"},
    {"Eluppvärmd lokal", "Electrically heated premises"},
    {"För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!",
     "In one of the part areas the windows, doors and thermal-bridge area are larger than the whole part area!"},
    {"Inget tillägg pga stort Atemp(", "No addition for a large Atemp ("},
    {"Inget tillägg pga stort Atemp", "No addition for a large Atemp"},
    {"Tillägg med avseende på stort Atemp (", "Addition for a large Atemp ("},
    {"Tillägg med avseende på stort Atemp = ", "Addition for a large Atemp = "},
    {"Tillägg med avseende på stort flöde (", "Addition for a large air flow ("},
    {"Krav på max eleffekt = ", "Requirement on max. electric power = "},
    {"Tillägg med avseende på uteluftflöde = ", "Addition for the outdoor air flow = "},
    {"Inget tillägg pga uteluftflöde", "No addition for the outdoor air flow"},
    {"installerad effekt = ", "installed power = "},
    {"installerad eleffekt = ", "installed electric power = "},
    {"[kW] Max tillåten är ", "[kW], the maximum allowed is "},
    {"Installerad eleffekt för uppvärmning=", "Installed electric power for heating = "},
    {" kW (Max enligt BBR = ", " kW (max. according to BBR = "},
    {"Genomsnittlig värmegenomgångskoefficient=", "Mean thermal transmittance Um = "},
    {" W/m²K (Max enligt BBR = ", " W/m²K (max. according to BBR = "},
    {" flödet är begränsat till 1.", " the flow is limited to 1."},
    {"enligt data från qn7 ", "from the data of QN7 "},
    {"enligt data från qn7 för ", "from the data of QN7 "},
    {"icke vald enhet!", "No unit chosen!"},
    // The zone maps and the information pages of the older sheet.
    {"Norra klimatzonen", "Northern climate zone"},
    {"Södra klimatzonen", "Southern climate zone"},
    {"Klimatzoner 2006 (BBR 15)", "Climate zones 2006 (BBR 15)"},
    {"Klimatzoner 2008 (BBR 16-21)", "Climate zones 2008 (BBR 16-21)"},
    {"Klimatzoner 2015 (BBR 22-24)", "Climate zones 2015 (BBR 22-24)"},
    {"Information BBR 19 - bostäder", "Information BBR 19 - dwellings"},
    {"Information BBR 19 - lokaler", "Information BBR 19 - premises"},
    {"Krav på specifik energianvändning [kWh/m² Atemp och år]",
     "Requirement on specific energy use [kWh/m² Atemp a year]"},
    {"Ej elvärmd bostad", "Dwelling not electrically heated"},
    {"Elvärmd bostad", "Electrically heated dwelling"},
    {"Ej elvärmd lokal", "Premises not electrically heated"},
    {"Elvärmd lokal", "Electrically heated premises"},
    {"Tillägg vid medelflöde uteluft över 0,35 l/s,m² [kWh/m² per l/s,m²]",
     "Addition for a mean outdoor air flow above 0.35 l/s,m² [kWh/m² per l/s,m²]"},
    {"Flödet räknas högst till 1 l/s,m².", "The flow counts up to 1 l/s,m² at most."},
    {"Installerad eleffekt för uppvärmning, elvärmd bostad [kW]",
     "Installed electric power for heating, electrically heated dwelling [kW]"},
    {"Installerad eleffekt för uppvärmning, elvärmd lokal [kW]",
     "Installed electric power for heating, electrically heated premises [kW]"},
    {"Grundvärde", "Base value"},
    {"+ per m² Atemp över 130 m²", "+ per m² Atemp above 130 m²"},
    {"+ per l/s,m² uteluft över 0,35 och m² Atemp", "+ per l/s,m² outdoor air above 0.35 and m² Atemp"},
    {"Genomsnittlig värmegenomgångskoefficient", "Mean thermal transmittance Um"},
    {"Um högst ", "Um at most "},
    {" W/m²K i alla klimatzoner", " W/m²K in every climate zone"},
    // The check's base values and additions.
    {"Hustypen ", "The building type "},
    {" har grundvärde på ", " has a base value of "},
    {" har inget krav på max installerad effekt", " has no requirement on max. installed power"},
    {" har inget påslag av stort luftflöde", " has no addition for a large air flow"},
    {"Tillägg har gjorts för ", "An addition has been made for "},
    {"stort luftflöde", "a large air flow "},
    {"stor area", "a large area "},
    {"Inget tillägg har gjorts för stort luftflöde.", "No addition has been made for a large air flow."},
    {"Inget tillägg har gjorts för stor area.", "No addition has been made for a large area."},
    {"Inget tillägg har gjorts för stor area. Area är för liten (",
     "No addition has been made for a large area. The area is too small ("},
    {"Inget tillägg har gjorts för stor ATemp area.", "No addition has been made for a large area Atemp."},
    {"Tillägg har gjorts för stort luftflöde(", "An addition has been made for a large air flow ("},
    {"Tillägg har gjorts för stor area(", "An addition has been made for a large area Atemp ("},
    {" Area är", " The area is"},
    {" Flödet är", " The flow is"},
    {" Lägenhetsareor är", " The flats' areas are"},
    {" högst ", " at most "},
    {" minst ", " at least "},
    {")  är ", ") is "},
    // The building types of the check.
    {"Hus mindre än 50m²", "Building smaller than 50 m²"},
    {"Hus mindre än 50m², Eluppvärmt", "Building smaller than 50 m², electrically heated"},
    {"Småhus", "One- or two-dwelling building"},
    {"Småhus, Eluppvärmt", "One- or two-dwelling building, electrically heated"},
    {"Flerbostadshus med små lägenheter", "Multi-dwelling building with small flats"},
    {"Flerbostadshus med små lägenheter, Eluppvärmt", "Multi-dwelling building with small flats, electrically heated"},
    {"Flerbostadshus", "Multi-dwelling building"},
    {"Flerbostadshus, Eluppvärmt", "Multi-dwelling building, electrically heated"},
    {"Lokal", "Non-residential premises"},
    {"Lokal, Eluppvärmt", "Non-residential premises, electrically heated"},
    {"Byggnadstyp:", "Building type:"},
    // The building types of the use data and the parts of their areas.
    {"Kontorslokaler", "Offices"},
    {"Förskolor", "Preschools"},
    {"Grund o Gymnasieskolor", "Primary and secondary schools"},
    {"Högskolor o Universitet", "Colleges and universities"},
    {"Odefinierad", "Undefined"},
    {"Övriga utr., teknikrum, förråd m.m.", "Other spaces, plant rooms, stores etc."},
    {"Kök", "Kitchen"},
    {"Avdelningar och annat", "Groups and other rooms"},
    {"Kök och matsal", "Kitchen and dining hall"},
    {"Idrott, dusch m.m.", "Sports, showers etc."},
    {"Klassrum,grupprum m.m.", "Classrooms, group rooms etc."},
    {"Undervisning och tillhörande utrymmen", "Teaching and its rooms"},
    {"Kontor och dyligt", "Offices and the like"},
    // The requirement list window: its captions, the version's requirement table and the values.
    {"BBR krav för BBR25", "BBR requirements for BBR25"},
    {"Byggnadstyp", "Building type"},
    {"Krav", "Requirement"},
    {"Energiprestanda uttryckt som primärenergital (EPpet)",
     "Energy performance expressed as primary energy number (EPpet)"},
    {"Installerad eleffekt för uppvärmning", "Installed electric power for heating"},
    {"Genomsnittlig värmegenomgångskoefficient (Um)", "Mean thermal transmittance (Um)"},
    {"Klimatskärmens genomsnittliga luftläckage vid 50 Pa tryckskillnad",
     "Mean air leakage of the building envelope at a pressure difference of 50 Pa"},
    {"[kWh/m² Atemp och år]", "[kWh/m² Atemp a year]"},
    {"Småhus där Atemp är mindre än 50 m²", "One- or two-dwelling building, Atemp below 50 m²"},
    {"Lokal där Atemp är mindre än 50 m²", "Premises, Atemp below 50 m²"},
    {"4,5 + 1,7 * (Fgeo - 1)", "4.5 + 1.7 * (Fgeo - 1)"},
    {"EPpet = ( Energi-uppvärmning * Energibärare-Primärenergifaktor / Geografiska justeringsfaktorer + "
     "Energi_övrigt * Energibärare-Primärenergifaktor ) / A-temp",
     "EPpet = ( Energy for heating * Primary energy factor of the carrier / Geographical adjustment factor + "
     "Other energy * Primary energy factor of the carrier ) / Atemp"},
    {"EPpet = ( Energi-uppvärmning * Energibärare-Viktningsfaktor / Geografiska justeringsfaktorer + "
     "Energi_övrigt * Energibärare-Viktningsfaktor ) / A-temp",
     "EPpet = ( Energy for heating * Weighting factor of the carrier / Geographical adjustment factor + "
     "Other energy * Weighting factor of the carrier ) / Atemp"},
    {"Tillägg får göras med (0,025 + 0,02(Fgeo -1)) * (Atemp - 130) då Atemp är större än 130 m². Om den "
     "geografiska justeringsfaktorn Fgeo är mindre än 1,0 sätts den till 1,0 vid beräkning av installerad "
     "eleffekt.",
     "An addition of (0.025 + 0.02(Fgeo - 1)) * (Atemp - 130) may be made where Atemp is greater than 130 m². "
     "Where the geographical adjustment factor Fgeo is less than 1.0, it is set to 1.0 when the installed "
     "electric power is calculated."},
    {"Tillägg får göras med 70(qmedel - 0,35) i flerbostadshus där Atemp är 50 m² eller större och som till "
     "övervägande delen (>50 % Atemp) innehåller lägenheter med en boarea om högst 35 m² vardera och qmedel är "
     "uteluftsflödet i temperaturreglerade utrymmen överstiger 0,35 l/s per m². Tillägget kan enbart användas "
     "på grund av krav på ventilation i särskilda utrymmen som badrum, toalett och kök.",
     "An addition of 70(qmedel - 0.35) may be made in multi-dwelling buildings where Atemp is 50 m² or more and "
     "which predominantly (>50 % of Atemp) contain flats with a living area of at most 35 m² each, where "
     "qmedel, the outdoor air flow in temperature-controlled spaces, exceeds 0.35 l/s per m². The addition may "
     "be used only because of requirements on ventilation in special spaces such as bathrooms, toilets and "
     "kitchens."},
    {"Tillägg får göras med (0,022 + 0,02(Fgeo -1)) * (q - 0,35)Atemp i flerbostadshus där Atemp är 50 m² eller "
     "större och som till övervägande delen (>50 % Atemp) innehåller lägenheter med en boarea om högst 35 m² "
     "vardera. Tillägget kan enbart användas då det maximala uteluftsflödet vid DVUT i temperaturreglerade "
     "utrymmen q överstiger 0,35 l/s per m² på grund av krav på ventilation i särskilda utrymmen som badrum, "
     "toalett och kök. Om den geografiska justeringsfaktorn Fgeo är mindre än 1,0 sätts den till 1,0 vid "
     "beräkning av installerad eleffekt.",
     "An addition of (0.022 + 0.02(Fgeo - 1)) * (q - 0.35)Atemp may be made in multi-dwelling buildings where "
     "Atemp is 50 m² or more and which predominantly (>50 % of Atemp) contain flats with a living area of at "
     "most 35 m² each. The addition may be used only where the maximum outdoor air flow q at DVUT (the design "
     "winter outdoor temperature) in temperature-controlled spaces exceeds 0.35 l/s per m² because of "
     "requirements on ventilation in special spaces such as bathrooms, toilets and kitchens. Where the "
     "geographical adjustment factor Fgeo is less than 1.0, it is set to 1.0 when the installed electric power "
     "is calculated."},
    {"Tillägg får göras med 70 * (qmedel - 0,35) då uteluftsflödet i temperaturreglerade utrymmen av utökade "
     "hygieniska skäl är större än 0,35 l/s per m², där qmedel är det genomsnittliga specifika uteluftsflödet "
     "under uppvärmningssäsongen och får högst tillgodoräknas upp till 1,00 l/s per m²",
     "An addition of 70 * (qmedel - 0.35) may be made where, for extended hygienic reasons, the outdoor air flow "
     "in temperature-controlled spaces is greater than 0.35 l/s per m², qmedel being the mean specific outdoor "
     "air flow during the heating season, which may be credited up to 1.00 l/s per m² at most"},
    {"Tillägg får göras med (0,022 + 0,02(Fgeo -1)) * (q - 0,35)Atemp då uteluftsflödet av utökade "
     "kontinuerliga hygieniska skäl är större än 0,35 l/s per m² i temperaturreglerade utrymmen. Där q är det "
     "maximala specifika uteluftsflödet vid DVUT. Om den geografiska justeringsfaktorn Fgeo är mindre än 1,0 "
     "sätts den till 1,0 vid beräkning av installerad eleffekt.",
     "An addition of (0.022 + 0.02(Fgeo - 1)) * (q - 0.35)Atemp may be made where, for extended continuous "
     "hygienic reasons, the outdoor air flow in temperature-controlled spaces is greater than 0.35 l/s per m². "
     "Here q is the maximum specific outdoor air flow at DVUT (the design winter outdoor temperature). Where the "
     "geographical adjustment factor Fgeo is less than 1.0, it is set to 1.0 when the installed electric power "
     "is calculated."},
    {"Byggnadens klimatskärm ska vara så tät att kraven på byggnadens primärenergital och installerad eleffekt "
     "för uppvärmning uppfylls.",
     "The building envelope shall be so airtight that the requirements on the building's primary energy number "
     "and on the installed electric power for heating are met."},
    {"Energibärare Primärenergifaktor(PEi)", "Energy carrier  Primary energy factor (PEi)"},
    {"El(PEel)", "Electricity (PEel)"},
    {"Fjärrvärme(PEfjv)", "District heating (PEfjv)"},
    {"Fjärrkyla(PEkyl)", "District cooling (PEkyl)"},
    {"Biobränsle(PEbio)", "Biofuel (PEbio)"},
    {"Olja(PEolja)", "Oil (PEolja)"},
    {"Gas(PEgas)", "Gas (PEgas)"},
};

// Gives the lookup map, keyed by the Swedish text. It exists so that a lookup costs one hash and a
// comparison or so, where scanning the array would compare the text with row after row. The map is
// handed out as a const reference, so callers can search it but not add rows; new translations
// belong in kRegulationEnglish. The reference stays valid until the static objects are destroyed
// at program exit, so code that runs during that shutdown must not rely on it.
const std::unordered_map<std::string_view, const char*>& EnglishBySwedish() {
  // A function-local static is set up on the first call, not at program start, so a run that never
  // asks for an English text never builds the map. The language guarantees that the set-up runs
  // once even if several threads arrive together; the others wait until it is done. Since the
  // finished map is const, simultaneous lookups afterwards need no lock. The lambda is there so
  // that a const object can be filled by a loop.
  static const std::unordered_map<std::string_view, const char*> table = [] {
    // The views used as keys are hashed and compared by their characters, not by their address. A
    // caption put together at run time therefore finds its row just as well as a literal does.
    // With const char* as the key type, only the very same pointer would match.
    std::unordered_map<std::string_view, const char*> t;
    // The key's length is found by searching for the terminating zero, so a key ends at its first
    // zero byte. emplace leaves an existing entry alone: if a Swedish text is listed twice, the
    // first row wins and the later one is ignored without any message. This is the only way the
    // order of the rows matters. It also means that one Swedish text can have only one English
    // meaning across all the sheets; where two sheets need different wording, their Swedish texts
    // must differ as well.
    for (const TextPair& p : kRegulationEnglish) t.emplace(p.swedish, p.english);
    // Moving the local map into the static does not disturb its keys, because they point at the
    // literals of the array and not into the map or the lambda's locals.
    return t;
  }();
  // From the second call on, this is the only work left apart from checking that the static has
  // been set up.
  return table;
}

}  // namespace

// Looks up one whole text and ignores the language setting, for use where English is wanted in any
// case. Nothing is searched for inside the text: "Hustypen " and " har grundvärde på " each have a
// row, but a finished line such as "Hustypen Småhus har grundvärde på 90" has none and comes back
// in Swedish. Callers must therefore translate the fragments first and then put the values and
// names between them. An empty text gives an empty result.
std::string RegulationTextInEnglish(std::string_view swedish) {
  const auto& table = EnglishBySwedish();
  // Searching with the caller's view avoids building a temporary string. The view need not end in
  // a zero byte, so part of a longer buffer can be looked up too. No trimming or change of case is
  // done first, so "SVERIGE" without its trailing space does not find the row "SVERIGE ".
  const auto it = table.find(swedish);
  // An unknown text is returned as given, which lets callers pass names, numbers or text that is
  // already English through the same call, as long as it does not happen to equal a key. Both
  // outcomes are copied into a new std::string, so the result does not depend on the caller's
  // buffer, which may be a temporary. The std::string conversions are written out because the two
  // branches, a view and a character pointer, must end up as the same type.
  return it == table.end() ? std::string(swedish) : std::string(it->second);
}

// Gives a sheet text in the language now in use. Callers write the Swedish wording in the code and
// pass it through here, so the Swedish text serves both as the key and as the Swedish output. Use
// it once per fragment and on the Swedish wording: a line joined beforehand is not recognised, and
// code that compares texts or picks a case should do so on the Swedish one, as different keys may
// give the same English.
std::string RegulationText(std::string_view swedish) {
  // The language is asked for at each call and not remembered, so a change of language affects the
  // texts fetched after it, while strings already returned keep their wording until they are
  // fetched again. All fragments of one composed line should therefore be fetched under the same
  // setting, or the line would mix languages. In Swedish the text is only copied: the map is
  // neither searched nor built, so a missing row can be noticed only when the program runs in
  // English.
  return IsEnglishLanguage() ? RegulationTextInEnglish(swedish) : std::string(swedish);
}

}  // namespace qn7
