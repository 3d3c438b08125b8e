/*
 * Supplies the layout of both heat supply windows as one constant text, from which the builder
 * makes the widgets. The text is read line by line, so a line break ends a row and can't be put
 * inside a caption, while empty lines merely separate the blocks. Blocks are found by name and
 * index and can be moved freely, with two exceptions: the window's own block has to come first,
 * and the order of the page blocks becomes the order of the tabs. The returned pointer refers to a
 * string literal, so it stays valid and must not be freed.
 */
#include "gui/dialogs/supply/energi_tillforsel_design.h"

namespace qn7::gui {

// The design of both windows. A block "=K:Name(i)..." is a container; each following line is one
// row of its grid, left to right. A control is "K:Name(i)", then its design caption in quotes,
// its language text "#n", a tool tip "^"..."" and flags after "/".
// Kinds: L label, T text box, C check box, O option button, B button, X drop-down list, Y combo
// box with an editable text, S list box, P picture, I image, N line, Z shape; containers: F
// frame, Q raised panel, G picture holding controls, U plain area, K the tab control, A a page of
// it (the index is the tab). "@Name(i)" places a container, "." leaves a cell empty, "~"
// stretches; a row that begins with ">" is a line of its own, not aligned with the grid's columns.
// Flags: h hidden, d disabled, o only the older window, n only the newer one, s spans the rest of
// the row, v lies over the previous cell, x lies over the whole window, w wraps, b bold, B large
// bold, c centred, t follows the pointer, l a text box for a name (the others hold numbers), e
// takes the row's spare width.
const char* EnergiTillforselDesignText() {
  // The ET delimiter is needed: text such as PriorName(0)"" contains a bracket followed by a
  // quote, which would end a raw string without a delimiter. To add a container, write its block
  // and place it with "@" and the same name and index; pages and blocks with x need no reference.
  // One control may be written twice if the roles keep the two apart: TaxeOption(1) stands once
  // with o and once with n, so each window gets one. Blanks separate items, so one may stand
  // inside quotes but not between the parts of an item.
  return R"ET(
=W:EnergiTillforsel
> C:EnergySiff_M2_Check"Visa värmepr. i värde/m2"#1624 ~ L:Nrofx"Antal enheter"#5213 T:NrOfUnits/dc L:Label2"max 25 enheter"#5410 B:SubUnit"Ta bort"#51/h B:AddUnit"Lägg till"#5407 B:Apply"Acceptera"#5331/h
> L:SelectSystemLabel"Välj enhet"#5214 ~ L:PrioritetLabel"Prioritet"#5430 L:downarrow"⇓"
@_UnitList/s
@PropertySimple/s
@Lagra/hs
L:Help_II_Label"OBS! Enheten går inte årets alla timmar. Komplettera med en extra enhet. "/hows
@_Bottom/s

=U:_UnitList
L:Label1"Endast ett sytem för värmeförsörjning"#5374/c S:SelectSystem/v @_MoveButtons

=U:_MoveButtons
B:MoveUp"⇑"^"Flytta en enhet upp i prioritet"
B:MoveDown"⇓"^"Flytta enhet ner i prioritet"
~

=U:_Bottom
> B:SaveEdits"Lagra ändringar" B:DisscardEdits"Återgå till tidigare värden" B:Update"Uppdatera" B:SetStd"SetStd" B:saveit"Save"/n B:SaveIt"Save"/o B:LoadIt"Load" ~ B:ok(0)"OK" B:ok(1)"OK"/h B:cancel"Avbryt"#246/n B:Cancel"Avbryt"#246/o

=Q:Lagra
L:Label7"Du har ändrat i data men ej lagratdata i enheten"#5365/w

=F:PropertySimple"Egenskaper"#5219
@Frame5/s
@SSTab2/s
> L:PriorNameDescr"" L:PriorName(0)"" L:PriorName(1)""/s

=F:Frame5""
> L:Label3(0)"Namn på enheten"#5425 T:HeaterName/l L:enhet"Enhet nr"#8732 L:NrI""
> L:StandPrimHeatUnitLabel"Typ av värme-anläggning"#5459 X:HeaterType
L:Help2"För att få standardvärden på komponenterna tryck på lämplig typ av värmeanläggning"#5386/hws

=K:SSTab2

=A:_Page(0)"Effekt"#5370
L:MenyLabel(0)"Meny"#5418 X:PowerMenyLista/s
@_PowerArea/s @Solarcollector/hvs

=U:_PowerArea
L:LimetedPowerLabel"--      Obegränsad värmeproduktion      --"#5429/s
L:LimetedPowerCap"Max effekt"#8009 T:LimetedPower"1E20" L:LimetedPowerSort"[kW]"/s
@LimetedPowerInputTypeFrame/s
> C:InputSelector_Check(0)"Temperaturberoende"#8003 C:InputSelector_Check(1)"Effektberoende"#8004/s
C:LimetedSourcePower"Ange största effekt från källan"#8005/s
> L:Label30(0)"Winter"#8006 L:Label30(1)"Summer"#8007 L:Label29"[kW värme]"#9284/s
> T:LimetedSourcePowerValue_v"-" T:LimetedSourcePowerValue_s"-" B:CalcHeatFromSource"calculation help"#8008/ho B:Command2"calculation help"#8008/n
P:PictureCal/s
C:ExaustAirEnergyMax"Använd max energiinnehåll i frånluft"#9573/s
L:AirFlowLabel"Lufft flöde" T:AirFlowPart_text"-" L:AirFlowSortLabel"% av flöde"/s
L:ExhaustTempLabel"Avlufttemperatur" T:ExhaustTempText"-" L:ExhaustTempSortLabel"°C"/s
L:ProdHeat""/ws
~

=F:LimetedPowerInputTypeFrame""
O:LimetedPowerInputType(0)"Ange effekt som kompressoreffekt"#5336/s
O:LimetedPowerInputType(1)"Ange effekt som värmeeffekt vid värmefaktor"#5337 T:LimetedPowerInputTypeData"3"

=Q:Solarcollector
L:Solartext"Solfångare"#5440/Bs
L:Label10(0)"Riktning [grader]"#5435 T:RiktningDegree"-"^"Riktning 0=söder 90=väster -90=öster 180=norr" @Picture2 L:Label24"vy från ovan"#5483
L:Label10(1)"Höjdvinkel [grader]"#5393 T:InclinationDegree"-"^"0=hor.90=vertikalt" @Picture3 L:Label25"vy från sidan"#5480
L:Label8"Solfångaryta"#5441 T:SolarArea L:SolarareaSort(1)"[m²]"
> L:Label23"Horisontavskärmning"#691 X:Sheild B:SheildSet"Ange"/h
C:SellEl"El kan exporteras eller lagras (all infångad el räknas)"/hs
> L:Label22"Beräknad utdata"#5354 B:TestSolarcolectorkn"beräkna"#5353 B:PrinSolar"Skriv ut"
L:TestResLabel(0)"Max dagsmedelinstrålning mot enhet" L:TestRes(0)"-" L:TestResSort(0)"[W/m²]"
L:TestResLabel(1)" Instrålning för hela solfångarytan" L:TestRes(1)"-" L:TestResSort(1)"[kW]"
L:TestResLabel(2)"Max insamlad instrålning" L:TestRes(2)"-" L:TestResSort(2)"[W/m²]"
L:TestResLabel(3)"Max instrålning minus värmeläckage" L:TestRes(3)"-" L:TestResSort(3)"[W/m²]"
L:TestResLabel(4)"Möjlig total instrålning energi" L:TestRes(4)"-" L:TestResSort(4)"[kWh/m²]"
L:TestResLabel(5)"Möjlig infångad energi för solfångaren" L:TestRes(5)"-" L:TestResSort(5)"[kWh/m²]"
L:TestResLabel(6)"Möjlig infångad energi minus läckage" L:TestRes(6)"-" L:TestResSort(6)"[kWh/m²]"
L:TestResLabel(7)"Som ovan för hela solfångaren" L:TestRes(7)"-" L:TestResSort(7)"[MWh]"
L:TestResLabel(8)"Infångad nettoenergi för aktuell byggnad" L:TestRes(8)"-" L:TestResSort(8)"[kWh/m²]"
L:TestResLabel(9)"Nettoenergi för aktuell byggnad" L:TestRes(9)"-" L:TestResSort(9)"[MWh]"
~

=G:Picture2
L:_North"Norr"#617/c
~
L:_South"Söder"#620/c

=G:Picture3
L:FrontT"Söder"#620 ~ L:BackT"Norr"#617

=A:_Page(1)"Verkningsgrad"#5472
L:MenyLabel(1)"Meny"#5418 X:COPmenyLista/s
@_DetailGrid @VPPic/s

=U:_DetailGrid
L:DetailDataLabel(1)"" T:DetailDataText(1) L:DetailDataSort(1)""
L:DetailDataLabel(2)"" T:DetailDataText(2) L:DetailDataSort(2)""
L:DetailDataLabel(3)"" T:DetailDataText(3) L:DetailDataSort(3)""
L:DetailDataLabel(4)"" T:DetailDataText(4) L:DetailDataSort(4)""
L:DetailDataLabel(5)"" T:DetailDataText(5) L:DetailDataSort(5)""
L:DetailDataLabel(6)"" T:DetailDataText(6) L:DetailDataSort(6)""
L:DetailDataLabel(7)"" T:DetailDataText(7) L:DetailDataSort(7)""
L:DetailDataLabel(8)"" T:DetailDataText(8) L:DetailDataSort(8)""
L:DetailDataLabel(9)"" T:DetailDataText(9) L:DetailDataSort(9)""
L:DetailDataLabel(10)"" T:DetailDataText(10) L:DetailDataSort(10)""
L:DetailDataLabel(11)"" T:DetailDataText(11) L:DetailDataSort(11)""
L:DetailDataLabel(12)"" T:DetailDataText(12) L:DetailDataSort(12)""
~

=Q:VPPic
L:Label4"Värmefaktorer vid olika tillstånd"/bs
L:YAxis_Heat"Värmebärar Temperatur  [°C]"#5485/ns
L:Label13"Värmebärar Temperatur  [°C]"#5485/os
@CB_Picture @_TestOverlayCop/ho
L:BrineLabel(3)"Köldbärar Temperatur  [°C]"/s
> L:HPtextLabel(0)"Lägsta möjliga Difftemp för vp (t.ex. rumtemp - Utetemp) [°C]"#7547/o T:HPtext(0)/o
> L:HPtextLabel(2)"Kör vp om värmefaktor är under 1 [0 = ej 1 = ja]"#7548/o T:HPtext(2)/o
> B:VPTest2(0)"Test på byggnad"#7545 B:VPTest(0)"Test"#5453/o B:Test2"Test"#5453/t ~

=G:CB_Picture
L:Label36"Max temp"#1058/o T:HPtext(21)/o . L:Label31(0)"Värmebärar Temperatur  [°C]"/hnwc L:Label31(1)"Värmebärar Temperatur  [°C]"/hnwc L:Label31"Värmebärar Temperatur  [°C]"/howc
. . T:HPtext(43)/h T:HPtext(50)/h T:HPtext(46)/h
. T:HPtext(15) T:HPtext(17) T:HPtext(49)/h T:HPtext(18)
. . T:HPtext(44)/h T:HPtext(48)/h T:HPtext(45)/h
. T:HPtext(16) T:HPtext(19) T:HPtext(47)/h T:HPtext(20)
L:BrineLabel(5)"Min temp"/o T:HPtext(25)/o T:HPtext(13) . T:HPtext(14)
. . L:BrineLabel(2)"Min temp"/o . L:BrineLabel(4)"Max temp"/o
. . T:HPtext(22)/o . T:HPtext(24)/o
> Z:BrineShape L:BrineLabel(1)""/ho N:Line11 N:Line20/h N:Line21/h N:Line22/h N:Line23/h N:Line27
> N:brineline(5) N:brineline(6) N:brineline(7) N:brineline(8) N:brineline(9) N:brineline(10) N:brineline(11)
> N:brineline(0) N:brineline(1) N:brineline(12) N:brineline(13) N:brineline(14) N:brineline(15) N:brineline(16) N:brineline(17)

=U:_TestOverlayCop
@Res_S(0)/s
L:ResLineCap(2)"Aktuell köldbärar temperatur"#7550 T:Res(6)"-" L:ResLineCap(4)"Se flik Systemtemperaturer"#7549
L:ResLineCap(0)"Aktuella värmebärartemperaturer"#5334/s
L:ResLineCap(8)"Varmvatten"#5452 T:Res(7)"-" L:ResLineCap(6)"Se flik Systemtemperaturer"#7549
L:ResLineCap(5)"Radiatorer"#5431 T:Res(8)"-"
L:ResLineCap(7)"Ventilation"#5470 T:Res(9)"-"
T:Res(10)"-"/h T:Res(11)"-"/h T:Res(12)"-"/h T:Res(13)"-"/h T:Res(14)"-"/h T:Res(15)"-"/h
L:ResLineCap(3)"Aktuella värmefaktorer"#7552/s
T:Res(16)"-" T:Res(17)"-" T:Res(18)"-"
L:ResLineCap(1)"" N:ResLine(0) N:ResLine(5) N:ResLine(7) N:ResLine(8)
~

=F:Res_S(0)""
> L:Res_t(1)"Utetemperatur"#5466 T:Res(5)"-" B:StopTestX(0)"Avbryt"#246

=F:Res_S(1)""
> L:Res_t(0)"Utetemperatur"#5466 T:Res(0)"-" B:StopTestX(1)"Avbryt"#246

=A:_Page(2)"Prioritet"#5430
@ModeFrame/s
@_PriorArea/s @PictureX/hvs @SolarCells/hvs

=F:ModeFrame"Arbetssätt"#5341
> O:WorkMode(0)"Enheten är avstängd"#5382 O:WorkMode(1)"Enheten värmer varje typ separat "#5381 O:WorkMode(2)"Enheten värmer radiator och ventilation samtidigt"#5380 O:WorkMode(3)"Enheten värmer alla enheter samtidigt"#5379

=U:_PriorArea
@PriorSimFrame(0) @PriorSimFrame(1) I:ImageOff/hv @PriorSimFrame(2)
> C:DayAcc(0)"Dygnsackumulering på radiatorer"#5367 C:DayAcc(1)"Dygnsackumulering på ventilation"#5369 C:DayAcc(2)"Dygnsackumulering för varmvatten"
~

=F:PriorSimFrame(0)"Uppvärmning med 1'a prioritet"#5462
C:Prior1(1)"Radiatorer"#5431
C:Prior1(2)"Ventilation"#5470
C:Prior1(3)"Tappvarmvatten"#5452
I:ImageSplit(0) I:ImageNoSplit(0)/v

=F:PriorSimFrame(1)"Uppvärmning med 2'a prioritet"#5463
C:Prior2(1)"Radiatorer"#5431
C:Prior2(2)"Ventilation"#5470
C:Prior2(3)"Tappvarmvatten"#5452
I:ImageSplit(1) I:ImageNoSplit(1)/v

=F:PriorSimFrame(2)"Uppvärmning med 3'e prioritet"#5464
C:Prior3(1)"Radiatorer"#5431
C:Prior3(2)"Ventilation"#5470
C:Prior3(3)"Tappvarmvatten"#5452
I:ImageNoSplit(2)

=Q:PictureX
L:Infotext_45""/Bwc

=Q:SolarCells
C:Solarcell(0)"Möjlighet att accumulera årets eller exportera elproduktion"/s
C:Solarcell(1)"Möjlighet att accumulera årets eller exportera elproduktion"/h L:prioritet(0)"prioritet"/h T:PriorForSolarCell(0)"0"/h L:prioritet(1)"prioritet"/h T:PriorForSolarCell(1)"0"/h
C:Solarcell(2)"Använd insamlad sol för fastighetsbelysning" L:prioritet(2)"prioritet" T:PriorForSolarCell(2)"0"
C:Solarcell(3)"Använd insamlad sol för brukarsbelysning" L:prioritet(3)"prioritet" T:PriorForSolarCell(3)"0"
C:Solarcell(4)"Använd insamlad sol för fastighetsmaskinel" L:prioritet(4)"prioritet" T:PriorForSolarCell(4)"0"
C:Solarcell(5)"Använd insamlad sol för brukarmaskinel" L:prioritet(5)"prioritet" T:PriorForSolarCell(5)"0"
C:Solarcell(6)"Använd insamlad sol för fastighetsextrael" L:prioritet(6)"prioritet" T:PriorForSolarCell(6)"0"
C:Solarcell(7)"Använd insamlad sol för brukarextrael" L:prioritet(7)"prioritet" T:PriorForSolarCell(7)"0"
C:Solarcell(8)"Använd insamlad sol för radiatorvärme" L:prioritet(8)"prioritet" T:PriorForSolarCell(8)"0" X:SolarUse
C:Solarcell(9)"Använd insamlad sol för ventilationvärme" L:prioritet(9)"prioritet" T:PriorForSolarCell(9)"0" L:WarnSel"Dessa värden gäller för alla uppvärmningsenheter"/w
C:Solarcell(10)"Använd insamlad sol för varmvattenproduktion" L:prioritet(10)"prioritet" T:PriorForSolarCell(10)"0"
C:Solarcell(13)"Använd insamlad sol för fläktel" L:prioritet(13)"prioritet" T:PriorForSolarCell(13)"0"
C:Solarcell(11)"Använd insamlad sol för kylkompressor luftkyla" L:prioritet(11)"prioritet" T:PriorForSolarCell(11)"0"
C:Solarcell(12)"Använd insamlad sol för kylkompressor vattenkrets" L:prioritet(12)"prioritet" T:PriorForSolarCell(12)"0"
~

=A:_Page(3)"Bränsle"#5355
L:MenyLabel(4)"Meny"#5418 X:FuelMenyLista/s
@_FuelArea/s T:NoFuel"Inget köpt bränsle"#5397/hovcl @NoFuel/hnv

=Q:NoFuel
L:_NoFuelText"Inget köpt bränsle"#5397/Bc

=U:_FuelArea
> L:FuelNrIn"0" B:fetch"..." C:UseOwnFuelName"Använd egna data"#5339/s
L:BBR_BRÄNSLE"I BBR räknas detta som"/os
L:FuelNameLabel1(0)"Bränsle"#5355 T:PropertySimple_FuelName/ls
L:FuelNameLabel1(1)"Kortnamn"#5399 T:PropertySimple_FuelNameShort/ls
L:FuelSortLabel"Sort"#5443 Y:PropertySimple_FuelSort/s
L:FuelEnergyLabel"Energi-innehåll"#5375 T:PropertySimple_FuelEnergy L:FuelEnergySort"" .
L:FuelCO2Label"CO2 utsläpp"#5358 T:PropertySimple_FuelCO2 L:FuelCO2Sort"kg/kWh" B:CO2Seek"..."
~

=A:_Page(4)"Energipris"#5376
L:PropertySimple_FuelPriceLabel"Energi-Pris"#9579 T:PropertySimple_FuelPrice L:PropertySimple_FuelPriceSort""/s
O:TaxeOption(0)"Fast pris"#9576/s
O:TaxeOption(1)"Effekttaxa"#9580/o B:TaxaEdit"Egenskaper"/ho
O:TaxeOption(1)"Effekttaxa I"#9577/n B:TaxaEdit"Egenskaper"/hn
O:TaxeOption(2)"Effekttaxa II"#9578/hns
> T:CapitalCost T:LifeTime ~
~

=A:_Page(5)"Systemtemperaturer"#5449
L:MenyLabel(2)"Meny"#5418 X:SysTempMenyLista/s
@SysTempPic/s
@_TestOverlaySys/hos
B:VPTest(1)"Test"#5453/o ~

=G:SysTempPic
. T:HPtext(11) . . . T:HPtext(12)
L:Label9(0)"Värmebärartemp varmvatten  [°C]"#5487 T:HPtext(5) N:Line13 N:Line18 N:Line9 T:HPtext(8) L:Label28(1)"Varmvatten"#5468
L:Label9(1)"Värmebärartemp radiatorer  [°C]"#5486 T:HPtext(6) N:Line47 N:Line17 N:Line46 T:HPtext(9) L:Label27"Radiatorer"#5431
L:Label9(2)"Värmebärartemp ventilation  [°C]"#5488 T:HPtext(7) N:Line48 N:Line1 N:Line45 T:HPtext(10) L:Label28(0)"Ventilation"#5470
L:BrineLabel(0)"KöldbärarTemperatur  [°C]"#5401 T:HPtext(3) N:brineline(2) N:brineline(3) N:brineline(4) T:HPtext(4)
L:Label15"Lägsta utetemp för drift  [°C]"#5409 T:HPtext(1) N:Line5 . . T:HPtext(23) L:Label5"Högst utetemp för drift  [°C]"#5392

=U:_TestOverlaySys
@Res_S(1)/s
L:ResLineCap(9)"Aktuell värmebärartemperatur"#5333 T:Res(1)"-"
L:ResLineCap(10)"Aktuell värmebärartemperatur"#5333 T:Res(2)"-"
L:ResLineCap(11)"Aktuell värmebärartemperatur"#5333 T:Res(3)"-"
L:ResLineCap(12)"Aktuell köldbärartemperatur"#7550 T:Res(4)"-"
N:ResLine(1)/s
~

=A:_Page(6)"Driftbegränsningar"/n
L:HPtextLabel(2)"Lägsta möjliga Difftemp för vp (t.ex. rumtemp - Utetemp)" T:HPtext(0) L:Label21(0)" [°C]"
L:HPtextLabel(0)"Kör vp om värmefaktor är under 1 [0 = ej 1 = ja]" T:HPtext(2) L:Label21(2)" [°C]"
L:BrineLabel(5)"Max temperatur på värmebärare för drift " T:HPtext(21) L:Label21(21)" [°C]"
L:BrineLabel(2)"Min temperatur på köldbärare för drift " T:HPtext(22) L:Label21(22)" [°C]"
L:BrineLabel(4)"Max temperatur på köldbärare för drift "#1058 T:HPtext(24) L:Label21(24)" [°C]"
L:BrineLabel(1)"Min temperatur på värmebärare för drift " T:HPtext(25) L:Label21(25)" [°C]"
~

=A:_Page(7)"Tidsstyrning"/n
> C:DygnsuppdelningCheck"Dygnsuppdelning" C:Vardag_Helg_UppdelningCheck"Vardag/Helg uppdelning" B:DygnsuppdelningEgenskaperCommand"Egenskaper för dygns- och vardag/helguppdelning"/s
L:Label13"Drift vid resp. månad [%]"/s
@_Months P:MontUsage_Picture/es

=U:_Months
L:Månadsnamn(0)"Januari" T:Månadsdrift(0)"0" L:Månadsnamn(6)"Juli" T:Månadsdrift(6)"0"
L:Månadsnamn(1)"Februari" T:Månadsdrift(1)"0" L:Månadsnamn(7)"Augusti" T:Månadsdrift(7)"0"
L:Månadsnamn(2)"Mars" T:Månadsdrift(2)"0" L:Månadsnamn(8)"September" T:Månadsdrift(8)"0"
L:Månadsnamn(3)"April" T:Månadsdrift(3)"0" L:Månadsnamn(9)"Oktober" T:Månadsdrift(9)"0"
L:Månadsnamn(4)"Maj" T:Månadsdrift(4)"0" L:Månadsnamn(10)"November" T:Månadsdrift(10)"0"
L:Månadsnamn(5)"Juni" T:Månadsdrift(5)"0" L:Månadsnamn(11)"December" T:Månadsdrift(11)"0"
~

=Q:SelectANewUnitPic/hx
L:SelectANewUnitHead"Välj en ny enhet för värmeförsörjningssystem"#5482/bs
L:SelectANewUnitLabel1(0)"Namn"#5424 T:SelectANewUnitText"NyEnhet"/l
L:SelectANewUnitLabel1(1)"Typ av system"#5458 L:SelectANewUnitLabel10"Placera den nya enheten i prioritetsodning"#5511
S:SelectANewUnitTypelist S:SelectANewUnitReorder
. @_NewUnitPlace
> B:SelectANewUnitPicOk"Ok"#286 B:SelectANewUnitCancel"Avbryt"#287

=U:_NewUnitPlace
O:SelectANewUnitPrioritet(0)"Före"#5387 O:SelectANewUnitPrioritet(1)"Efter"#5371 ~

=Q:SelectFuel/hx
S:StdFuels/s
L:HelpLine""/ws
> C:ShowAll"Visa komplett lista"#9575 ~ B:SelectThis"Välj"#5481 B:Cancelby"Avbryt"#246

=Q:VPTest2Pic/hx
> L:Label33(0)"Värmepumpen ger en maximal effekt för tillverkning av"#5490 ~ L:Label35"behovet i grå text"#5351
@_PowerTable/s
L:Label33(9)"Värme till byggnaden"#5484/bs
@_EnergyTable/s
~
> B:VPTest2(1)"Test på byggnad"#7545/ho ~ B:VPTest2Cancel"Avbryt"#15

=U:_PowerTable
. L:Label33(6)"Varmvatten"#5468 . L:Label33(7)"Radiatorvärme"#5433 . L:Label33(8)"Uppvärmning av ventilation"#5461
L:Label33(1)"Vid en utetemp av -20 °C"#5477 L:ResVPt(0)"-" L:ResVPtp(0)"-" L:ResVPt(1)"-" L:ResVPtp(1)"-" L:ResVPt(2)"-" L:ResVPtp(2)"-" L:Label34(0)"[kW]"
L:Label33(2)"Vid en utetemp av -10 °C"#5475 L:ResVPt(3)"-" L:ResVPtp(3)"-" L:ResVPt(4)"-" L:ResVPtp(4)"-" L:ResVPt(5)"-" L:ResVPtp(5)"-" L:Label34(1)"[kW]"
L:Label33(3)"Vid en utetemp av 0 °C"#5473 L:ResVPt(6)"-" L:ResVPtp(6)"-" L:ResVPt(7)"-" L:ResVPtp(7)"-" L:ResVPt(8)"-" L:ResVPtp(8)"-" L:Label34(2)"[kW]"
L:Label33(4)"Vid en utetemp av 10 °C"#5474 L:ResVPt(9)"-" L:ResVPtp(9)"-" L:ResVPt(10)"-" L:ResVPtp(10)"-" L:ResVPt(11)"-" L:ResVPtp(11)"-" L:Label34(3)"[kW]"
L:Label33(5)"Vid en utetemp av 20 °C"#5476 L:ResVPt(12)"-" L:ResVPtp(12)"-" L:ResVPt(13)"-" L:ResVPtp(13)"-" L:ResVPt(14)"-" L:ResVPtp(14)"-" L:Label34(4)"[kW]"

=U:_EnergyTable
. L:Label33(11)"Varmvatten"#5468 L:Label33(12)"Radiatorvärme"#5433 L:Label33(13)"Uppvärmning av ventilation"#5461 L:Label33(16)"Summa"#5448
L:Label33(17)"Byggnadens behov"#5356 L:ResVPtp(15)"-" L:ResVPtp(16)"-" L:ResVPtp(17)"-" L:ResVPtp(24)"-" L:Label34(5)"[MWh]"
L:Label33(19)"Värmepumpens produktion till endast varmvatten"#5493 L:ResVPt(15)"-" . . . L:Label34(6)"[MWh]"
L:Label33(20)"Värmepumpens produktion till endast radiatorvärme"#5492 . L:ResVPt(16)"-" . . L:Label34(7)"[MWh]"
L:Label33(10)"Värmepumpens produktion till endast värmning av ventilation"#9574 . . L:ResVPt(17)"-" L:ResVPt(24)"-" L:Label34(8)"[MWh]"
L:Label33(14)"Värmepumpens produktion enligt inmatad prioritet"#5491 L:ResVPt(18)"-" L:ResVPt(19)"-" L:ResVPt(20)"-" L:ResVPt(25)"-" L:Label34(9)"[MWh]"
L:Label33(15)"Använd el"#5340 L:ResVPt(21)"-" L:ResVPt(22)"-" L:ResVPt(23)"-" L:ResVPt(26)"-" L:Label34(10)"[MWh]"
L:Label33(18)"Medelvärmefaktor"#5416 L:ResVPt(27)"-" L:ResVPt(28)"-" L:ResVPt(29)"-" L:ResVPt(30)"-"

=Q:Test2Mark/hx
L:Test2Label"Text till testfunktion"/w
)ET";
}

}  // namespace qn7::gui
