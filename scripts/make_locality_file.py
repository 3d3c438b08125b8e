#!/usr/bin/env python3
"""Writes the locality file data/Climate/as.bin that the climate-site dialog reads.

The file is binary and little-endian, without header or padding:
  Int16 county count, the county names;
  Int16 locality count, the locality names;
  Int32 record count, the records of 16 bytes:
    Int16 county number, Int16 locality number (both from 1),
    Float32 latitude (degrees north), Float32 longitude (degrees east), Int32 post code.
A name is an Int16 byte count followed by one byte per character: its Windows-1252 code lowered
by NAME_OFFSET (the reader adds it back).

One record per municipality, at its seat: position and post code are approximate public values
(rounded town positions, a post code of the central town). The output is deterministic; run
`python3 scripts/make_locality_file.py` after editing the table and commit the file.
"""
import os
import struct
import sys

NAME_OFFSET = 32  # must equal kLocalityNameOffset of the reader

# county <TAB> locality <TAB> latitude <TAB> longitude <TAB> post code
TABLE = """\
Stockholms Län	Upplands-Väsby	59.518	17.911	19430
Stockholms Län	Vallentuna	59.534	18.078	18630
Stockholms Län	Österåker	59.467	18.317	18430
Stockholms Län	Värmdö	59.325	18.395	13430
Stockholms Län	Järfälla	59.423	17.835	17730
Stockholms Län	Ekerö	59.291	17.812	17830
Stockholms Län	Huddinge	59.237	17.982	14130
Stockholms Län	Botkyrka	59.208	17.838	14730
Stockholms Län	Salem	59.200	17.767	14430
Stockholms Län	Haninge	59.168	18.144	13630
Stockholms Län	Tyresö	59.244	18.229	13530
Stockholms Län	Upplands-Bro	59.516	17.632	19630
Stockholms Län	Nykvarn	59.178	17.432	15530
Stockholms Län	Täby	59.444	18.069	18330
Stockholms Län	Danderyd	59.400	18.033	18230
Stockholms Län	Sollentuna	59.428	17.951	19130
Stockholms Län	Stockholm	59.283	18.040	11120
Stockholms Län	Södertälje	59.196	17.626	15130
Stockholms Län	Nacka	59.311	18.164	13130
Stockholms Län	Sundbyberg	59.361	17.972	17230
Stockholms Län	Solna	59.360	18.001	17130
Stockholms Län	Lidingö	59.367	18.133	18130
Stockholms Län	Vaxholm	59.402	18.351	18530
Stockholms Län	Norrtälje	59.758	18.705	76130
Stockholms Län	Sigtuna	59.617	17.723	19330
Stockholms Län	Nynäshamn	58.903	17.948	14930
Uppsala Län	Håbo	59.574	17.533	74630
Uppsala Län	Älvkarleby	60.567	17.450	81430
Uppsala Län	Knivsta	59.726	17.788	74130
Uppsala Län	Tierp	60.343	17.514	81530
Uppsala Län	Uppsala	59.859	17.639	75320
Uppsala Län	Enköping	59.636	17.078	74530
Uppsala Län	Östhammar	60.259	18.373	74230
Södermanlands Län	Vingåker	59.044	15.874	64330
Södermanlands Län	Gnesta	59.048	17.311	64630
Södermanlands Län	Nyköping	58.753	17.008	61130
Södermanlands Län	Oxelösund	58.670	17.100	61330
Södermanlands Län	Flen	59.058	16.589	64230
Södermanlands Län	Katrineholm	58.996	16.206	64130
Södermanlands Län	Eskilstuna	59.370	16.499	63220
Södermanlands Län	Strängnäs	59.377	17.031	64530
Södermanlands Län	Trosa	58.896	17.550	61930
Östergötlands Län	Ödeshög	58.229	14.652	59930
Östergötlands Län	Ydre	57.866	15.255	57060
Östergötlands Län	Kinda	57.988	15.633	59040
Östergötlands Län	Boxholm	58.197	15.051	59010
Östergötlands Län	Åtvidaberg	58.202	16.000	59730
Östergötlands Län	Finspång	58.705	15.774	61230
Östergötlands Län	Valdemarsvik	58.203	16.604	61530
Östergötlands Län	Linköping	58.411	15.621	58220
Östergötlands Län	Norrköping	58.588	16.192	60220
Östergötlands Län	Söderköping	58.481	16.323	61430
Östergötlands Län	Motala	58.537	15.036	59130
Östergötlands Län	Vadstena	58.448	14.890	59230
Östergötlands Län	Mjölby	58.325	15.131	59530
Jönköpings Län	Aneby	57.837	14.810	57830
Jönköpings Län	Gnosjö	57.359	13.736	33530
Jönköpings Län	Mullsjö	57.917	13.879	56530
Jönköpings Län	Habo	57.907	14.073	56630
Jönköpings Län	Gislaved	57.304	13.541	33230
Jönköpings Län	Vaggeryd	57.498	14.147	56830
Jönköpings Län	Jönköping	57.783	14.161	55320
Jönköpings Län	Nässjö	57.653	14.697	57130
Jönköpings Län	Värnamo	57.186	14.040	33130
Jönköpings Län	Sävsjö	57.403	14.665	57630
Jönköpings Län	Vetlanda	57.428	15.079	57430
Jönköpings Län	Eksjö	57.667	14.971	57530
Jönköpings Län	Tranås	58.037	14.978	57330
Kronobergs Län	Uppvidinge	57.168	15.342	36430
Kronobergs Län	Lessebo	56.751	15.269	36530
Kronobergs Län	Tingsryd	56.525	14.979	36230
Kronobergs Län	Alvesta	56.899	14.556	34230
Kronobergs Län	Älmhult	56.551	14.137	34330
Kronobergs Län	Markaryd	56.461	13.596	28530
Kronobergs Län	Växjö	56.883	14.787	35230
Kronobergs Län	Ljungby	56.833	13.941	34130
Kalmar Län	Högsby	57.167	16.027	57930
Kalmar Län	Torsås	56.413	16.000	38530
Kalmar Län	Mörbylånga	56.525	16.384	38630
Kalmar Län	Hultsfred	57.488	15.844	57730
Kalmar Län	Mönsterås	57.041	16.443	38330
Kalmar Län	Emmaboda	56.630	15.537	36130
Kalmar Län	Kalmar	56.663	16.356	39230
Kalmar Län	Nybro	56.744	15.906	38230
Kalmar Län	Oskarshamn	57.265	16.448	57230
Kalmar Län	Västervik	57.758	16.637	59330
Kalmar Län	Vimmerby	57.666	15.856	59830
Kalmar Län	Borgholm	56.879	16.656	38730
Gotlands Län	Gotland	57.634	18.295	62130
Blekinge Län	Olofström	56.277	14.533	29330
Blekinge Län	Karlskrona	56.161	15.587	37130
Blekinge Län	Ronneby	56.210	15.276	37230
Blekinge Län	Karlshamn	56.171	14.863	37430
Blekinge Län	Sölvesborg	56.050	14.586	29430
Skåne Län	Svalöv	55.914	13.107	26830
Skåne Län	Staffanstorp	55.643	13.206	24530
Skåne Län	Burlöv	55.637	13.083	23230
Skåne Län	Vellinge	55.471	13.018	23530
Skåne Län	Östra Göinge	56.254	14.078	28060
Skåne Län	Örkelljunga	56.283	13.283	28630
Skåne Län	Bjuv	56.083	12.917	26730
Skåne Län	Kävlinge	55.794	13.113	24430
Skåne Län	Lomma	55.673	13.070	23430
Skåne Län	Svedala	55.508	13.237	23330
Skåne Län	Skurup	55.479	13.500	27430
Skåne Län	Sjöbo	55.631	13.706	27530
Skåne Län	Hörby	55.855	13.662	24230
Skåne Län	Höör	55.937	13.542	24330
Skåne Län	Tomelilla	55.543	13.955	27330
Skåne Län	Bromölla	56.074	14.467	29530
Skåne Län	Osby	56.381	13.994	28330
Skåne Län	Perstorp	56.138	13.396	28430
Skåne Län	Klippan	56.135	13.130	26430
Skåne Län	Åstorp	56.135	12.946	26530
Skåne Län	Båstad	56.426	12.851	26930
Skåne Län	Malmö	55.592	13.025	21120
Skåne Län	Lund	55.705	13.191	22220
Skåne Län	Landskrona	55.870	12.830	26130
Skåne Län	Helsingborg	56.046	12.694	25220
Skåne Län	Höganäs	56.200	12.557	26330
Skåne Län	Eslöv	55.839	13.304	24130
Skåne Län	Ystad	55.430	13.820	27130
Skåne Län	Trelleborg	55.375	13.157	23130
Skåne Län	Kristianstad	56.029	14.156	29130
Skåne Län	Simrishamn	55.557	14.350	27230
Skåne Län	Ängelholm	56.243	12.862	26230
Skåne Län	Hässleholm	56.159	13.766	28130
Hallands Län	Hylte	56.995	13.238	31430
Hallands Län	Halmstad	56.674	12.857	30230
Hallands Län	Laholm	56.512	13.044	31230
Hallands Län	Falkenberg	56.905	12.491	31130
Hallands Län	Varberg	57.106	12.251	43230
Hallands Län	Kungsbacka	57.488	12.076	43430
Västra Götalands Län	Härryda	57.660	12.120	43530
Västra Götalands Län	Partille	57.739	12.106	43330
Västra Götalands Län	Öckerö	57.710	11.653	47530
Västra Götalands Län	Stenungsund	58.071	11.818	44430
Västra Götalands Län	Tjörn	57.993	11.551	47130
Västra Götalands Län	Orust	58.237	11.671	47330
Västra Götalands Län	Sotenäs	58.362	11.255	45630
Västra Götalands Län	Munkedal	58.472	11.678	45530
Västra Götalands Län	Tanum	58.723	11.325	45730
Västra Götalands Län	Dals-Ed	58.911	11.931	66830
Västra Götalands Län	Färgelanda	58.568	11.992	45830
Västra Götalands Län	Ale	57.930	12.070	44930
Västra Götalands Län	Lerum	57.770	12.269	44330
Västra Götalands Län	Vårgårda	58.034	12.807	44730
Västra Götalands Län	Bollebygd	57.670	12.570	51730
Västra Götalands Län	Grästorp	58.333	12.683	46730
Västra Götalands Län	Essunga	58.180	12.700	46530
Västra Götalands Län	Karlsborg	58.535	14.506	54630
Västra Götalands Län	Gullspång	58.986	14.099	54830
Västra Götalands Län	Tranemo	57.485	13.355	51430
Västra Götalands Län	Bengtsfors	59.030	12.225	66630
Västra Götalands Län	Mellerud	58.700	12.453	46430
Västra Götalands Län	Lilla Edet	58.134	12.124	46330
Västra Götalands Län	Mark	57.510	12.694	51130
Västra Götalands Län	Svenljunga	57.495	13.109	51230
Västra Götalands Län	Herrljunga	58.078	13.025	52430
Västra Götalands Län	Vara	58.262	12.955	53430
Västra Götalands Län	Götene	58.527	13.494	53330
Västra Götalands Län	Tibro	58.425	14.160	54330
Västra Götalands Län	Töreboda	58.706	14.126	54530
Västra Götalands Län	Göteborg	57.672	11.958	41120
Västra Götalands Län	Mölndal	57.656	12.014	43130
Västra Götalands Län	Kungälv	57.871	11.980	44230
Västra Götalands Län	Lysekil	58.275	11.436	45330
Västra Götalands Län	Uddevalla	58.349	11.938	45130
Västra Götalands Län	Strömstad	58.939	11.171	45230
Västra Götalands Län	Vänersborg	58.380	12.324	46230
Västra Götalands Län	Trollhättan	58.283	12.289	46130
Västra Götalands Län	Alingsås	57.930	12.533	44130
Västra Götalands Län	Borås	57.721	12.940	50330
Västra Götalands Län	Ulricehamn	57.792	13.414	52330
Västra Götalands Län	Åmål	59.051	12.704	66230
Västra Götalands Län	Mariestad	58.710	13.823	54230
Västra Götalands Län	Lidköping	58.505	13.157	53130
Västra Götalands Län	Skara	58.386	13.438	53230
Västra Götalands Län	Skövde	58.390	13.846	54130
Västra Götalands Län	Hjo	58.302	14.286	54430
Västra Götalands Län	Tidaholm	58.180	13.960	52230
Västra Götalands Län	Falköping	58.175	13.552	52130
Värmlands Län	Kil	59.503	13.318	66530
Värmlands Län	Eda	59.883	12.300	67330
Värmlands Län	Torsby	60.137	13.008	68530
Värmlands Län	Storfors	59.533	14.267	68830
Värmlands Län	Hammarö	59.333	13.517	66330
Värmlands Län	Munkfors	59.837	13.543	68430
Värmlands Län	Forshaga	59.533	13.480	66730
Värmlands Län	Grums	59.351	13.111	66430
Värmlands Län	Årjäng	59.391	12.134	67230
Värmlands Län	Sunne	59.837	13.143	68630
Värmlands Län	Karlstad	59.387	13.508	65220
Värmlands Län	Kristinehamn	59.310	14.108	68130
Värmlands Län	Filipstad	59.713	14.169	68230
Värmlands Län	Hagfors	60.033	13.650	68330
Värmlands Län	Arvika	59.655	12.586	67130
Värmlands Län	Säffle	59.133	12.926	66130
Örebro Län	Lekeberg	59.183	14.867	71630
Örebro Län	Laxå	58.986	14.622	69530
Örebro Län	Hallsberg	59.066	15.110	69430
Örebro Län	Degerfors	59.238	14.431	69330
Örebro Län	Hällefors	59.782	14.523	71230
Örebro Län	Ljusnarsberg	59.875	14.999	71430
Örebro Län	Örebro	59.274	15.213	70210
Örebro Län	Kumla	59.128	15.143	69230
Örebro Län	Askersund	58.880	14.902	69630
Örebro Län	Karlskoga	59.327	14.524	69130
Örebro Län	Nora	59.518	15.039	71330
Örebro Län	Lindesberg	59.594	15.230	71130
Västmanlands Län	Skinnskatteberg	59.828	15.690	73930
Västmanlands Län	Surahammar	59.709	16.222	73530
Västmanlands Län	Heby	59.940	16.866	74430
Västmanlands Län	Kungsör	59.422	16.096	73630
Västmanlands Län	Hallstahammar	59.614	16.229	73430
Västmanlands Län	Norberg	60.066	15.924	73830
Västmanlands Län	Västerås	59.611	16.545	72210
Västmanlands Län	Sala	59.920	16.604	73330
Västmanlands Län	Fagersta	60.004	15.794	73730
Västmanlands Län	Köping	59.514	15.993	73130
Västmanlands Län	Arboga	59.394	15.839	73230
Dalarnas Län	Vansbro	60.512	14.225	78050
Dalarnas Län	Malung	60.686	13.717	78230
Dalarnas Län	Gagnef	60.583	15.067	78530
Dalarnas Län	Leksand	60.731	14.999	79330
Dalarnas Län	Rättvik	60.886	15.118	79530
Dalarnas Län	Orsa	61.120	14.617	79430
Dalarnas Län	Älvdalen	61.229	14.039	79630
Dalarnas Län	Smedjebacken	60.142	15.413	77730
Dalarnas Län	Mora	61.008	14.545	79230
Dalarnas Län	Falun	60.607	15.626	79130
Dalarnas Län	Borlänge	60.486	15.437	78430
Dalarnas Län	Säter	60.347	15.751	78330
Dalarnas Län	Hedemora	60.276	15.988	77630
Dalarnas Län	Avesta	60.145	16.168	77430
Dalarnas Län	Ludvika	60.150	15.187	77130
Gävleborgs Län	Ockelbo	60.889	16.718	81630
Gävleborgs Län	Hofors	60.546	16.293	81330
Gävleborgs Län	Ovanåker	61.377	15.815	82830
Gävleborgs Län	Nordanstig	61.983	17.067	82070
Gävleborgs Län	Ljusdal	61.829	16.088	82730
Gävleborgs Län	Gävle	60.675	17.141	80320
Gävleborgs Län	Sandviken	60.619	16.775	81130
Gävleborgs Län	Söderhamn	61.304	17.063	82630
Gävleborgs Län	Bollnäs	61.348	16.394	82130
Gävleborgs Län	Hudiksvall	61.729	17.104	82430
Västernorrlands Län	Ånge	62.525	15.660	84130
Västernorrlands Län	Timrå	62.487	17.326	86130
Västernorrlands Län	Härnösand	62.633	17.941	87130
Västernorrlands Län	Sundsvall	62.388	17.311	85230
Västernorrlands Län	Kramfors	62.931	17.777	87230
Västernorrlands Län	Sollefteå	63.167	17.267	88130
Västernorrlands Län	Örnsköldsvik	63.290	18.716	89130
Jämtlands Län	Ragunda	63.100	16.350	84070
Jämtlands Län	Bräcke	62.750	15.433	84330
Jämtlands Län	Krokom	63.327	14.455	83530
Jämtlands Län	Strömsund	63.853	15.556	83330
Jämtlands Län	Åre	63.398	13.081	83730
Jämtlands Län	Berg	62.767	14.433	84040
Jämtlands Län	Härjedalen	62.034	14.358	84230
Jämtlands Län	Östersund	63.180	14.629	83130
Västerbottens Län	Nordmaling	63.568	19.502	91430
Västerbottens Län	Bjurholm	63.933	19.217	91630
Västerbottens Län	Vindeln	64.202	19.718	92230
Västerbottens Län	Robertsfors	64.192	20.848	91530
Västerbottens Län	Norsjö	64.911	19.480	93530
Västerbottens Län	Malå	65.183	18.740	93930
Västerbottens Län	Storuman	65.097	17.117	92330
Västerbottens Län	Sorsele	65.535	17.535	92430
Västerbottens Län	Dorotea	64.262	16.413	91730
Västerbottens Län	Vännäs	63.909	19.754	91130
Västerbottens Län	Vilhelmina	64.624	16.655	91230
Västerbottens Län	Åsele	64.161	17.351	91930
Västerbottens Län	Umeå	63.826	20.261	90320
Västerbottens Län	Lycksele	64.596	18.675	92130
Västerbottens Län	Skellefteå	64.750	20.950	93130
Norrbottens Län	Arvidsjaur	65.592	19.180	93330
Norrbottens Län	Arjeplog	66.051	17.889	93830
Norrbottens Län	Jokkmokk	66.606	19.843	96230
Norrbottens Län	Överkalix	66.327	22.844	95630
Norrbottens Län	Kalix	65.854	23.156	95230
Norrbottens Län	Övertorneå	66.383	23.667	95730
Norrbottens Län	Pajala	67.212	23.369	98430
Norrbottens Län	Gällivare	67.133	20.659	98230
Norrbottens Län	Älvsbyn	65.676	20.997	94230
Norrbottens Län	Luleå	65.584	22.155	97230
Norrbottens Län	Piteå	65.317	21.480	94130
"""


def name_bytes(text):
    raw = text.encode("cp1252")
    if any(b < NAME_OFFSET for b in raw):
        raise ValueError("character below the name offset in %r" % text)
    return struct.pack("<h", len(raw)) + bytes(b - NAME_OFFSET for b in raw)


def build():
    rows = [line.split("\t") for line in TABLE.splitlines() if line.strip()]
    counties, localities = [], []
    for county, locality, _, _, _ in rows:
        if county not in counties:
            counties.append(county)
        if locality not in localities:
            localities.append(locality)
    out = bytearray(struct.pack("<h", len(counties)))
    for c in counties:
        out += name_bytes(c)
    out += struct.pack("<h", len(localities))
    for n in localities:
        out += name_bytes(n)
    out += struct.pack("<i", len(rows))
    for county, locality, lat, lon, post in rows:
        out += struct.pack("<hhffi", counties.index(county) + 1, localities.index(locality) + 1,
                           float(lat), float(lon), int(post))
    return bytes(out)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(root, "data", "Climate", "as.bin")
    if len(sys.argv) > 1:
        target = sys.argv[1]
    os.makedirs(os.path.dirname(target), exist_ok=True)
    tmp = target + ".tmp"
    with open(tmp, "wb") as f:
        f.write(build())
    os.replace(tmp, target)
    print("wrote", target)


if __name__ == "__main__":
    main()
