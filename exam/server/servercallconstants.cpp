// Made once by scripts/make_scrambler_constants.py; these values are part of the wire format
// that the results server shares, and never change. Do not edit.
#include "servercallconstants.h"

namespace servercallconstants {

const std::array<std::array<std::string_view, selectorRange>, selectorRange> callKeys = {{
    {{
        "&+fYZSVx)E}L!hM>.!51VIjS#6VC/&\\\?gf/Occv[:Sp\?yI.c3@L7!3&@^A&\?YorL",
        "x]v;z(H@b}$e>MO)Pa/yW1^du<^b`!Q#d\\q9+bcPFWW3StI#$_F2$d}!Az/7a/|5=\":dx9w$jUo<`9=/qkQ6|lvM 6i.hXXDO)c;kQQ/CNuK#:|",
        "mWOB'7]|{O2(pbxsnNGa>x@VNG1uN0pW^g{,iU/(Y'$},NYq]wk0D^d@W)/$&{oHUVLegi4$.]X]T}UWG75Pf-.j#q]_SBq\?!F\\g(RD%*}I",
        "_%a4a^;f8QKtRb--\\E]Y|/pGPP5au=MR{^H+J-c3W=U0DV)$C<}<}/xW$RIrnH*\\\?A=Rm.n`&\\a:,lnzEz1X|cSCdNIrGM\?Ox};2[>",
        "'*'YE:\?)j]IrTxchvf6}u&9>)1YE|c3VOXH^wSV{!cvbLoS}\\1$vJ``rOe;<$d.|",
    }},
    {{
        "$Sy8'ox@;.=i6rT<&cQls%B|9q\\hoh!m3/e/*\?@z9\?WVx.hN>WEc-W9ec\?wYmby`W6'QRB\"\\5Rx^s;gs],gNPE\\fw+SkR\?8G!A::>!:.N8",
        "Ya^LS/JTeJx7yA:C >j8G5v3UW^'efXGjzoxHt0zQ%\"n]&S{Rl,^\\h|1o8I8jsG&6|9 @S0}Wm.r3,rs3*9o **({}'`J_!dqjbBTrEp_8L5G",
        "wZ/}x.*Go9GjjtKL-Y<O}exHSDcADjw+A4uGw$NTbU8-/Y}NHjAu:+O2c}wUEbbKpC-:l$lH]tLsX,twxY",
        "V36 M7)gJPR^O&Xwc4p'kw'Ax3PZr&%xpv({`(<vTO;a(%siP!s_2ud`}g'yzwE/^.[<5v5Hu`nft\"\"Sz+M1+RtjM0f_Z,96(4EVpJ(",
        "vJm=3mll>=]6UV'Uk}3Etu,07TV$c+%Ilx/[N(tcd(;a)$%_psl^TX>V+pw lF[&l*Bvh'R0 eC$J(HaHr80FDvSc\"dughw(n-P/HL\\`S@KO",
    }},
    {{
        "t0$woYbIs\?gTK(Jv@y2L2xywf.Y{4#rg{x#/Q\?d;m('Fa\?b!Vt<a24K]/U+LG3l<bz@h65LEQ^dM`QMhdf#7#z#To1Y[e+HERf/{6*e[z@t0zy9S+JwfJ_",
        "6V'+gNbos06YI}hB$\?wnbN*q:!1eoJI8w|YD\?eo2CRJ[6)0#7eLhPpgP5\?\"zp-W^{ MjY,HPa",
        "|>;hqaW'%+-B&zjP3Q)m.VA+.\"L{X*1[G*3;F+F'&z\"C4IqL8GkacV6)+S([)(W%P\\",
        "icr{Jb$Ff2=y1>}=*CaV@V=r\\ek<jD@-q[{7} n3Af^KG)+I2W(8Whp68TExlCc&[S/@qe<1bMT2",
        "g{s_ ^KbPxA;}/alt>.C.xu|Z*,pR(wKlzl_nQ|f/JzB%NPRc12@J&n{eE(mU|Uin0!9:YJAK|L51;R6wN9M-OTS+nU&9r",
    }},
    {{
        "ZTR+t68:1N><jC]tVwEe)Fb(-t%!D``L\?$\"d-q/dSn76`kb[RP69Cg!K9##4zf<,s|.[:l[7<D*:G)}3+trF].D<dUOY|Gy%pw/cECiFfGmkChQ",
        "=zX.\"GPHk#Ra{c50ZxzcB3V{)e8mFIS;}1||Lo4-1ykByJHW;@r@hx YkcNE7>W-2WF/!p\"+$Q*Pn.0aN@:doob$;E:bPM6g0b}46R_P76I.xe'K{",
        "8d+a:Z.l8yI=c/k&\"@38M=KmommZ6HOoS-:7b\?c1w\"*9o\"Zz6w!*IRC'5l=wNDF<  vy&E8OmX+FB:7n\\#B+",
        "o&+y$@qPIx1voqH;)w)p>,]fOz_bN;0z>fw4*rN]KJ4,YCys;K=\"ZuMyEH^cqLa,<h7%\?Zw{R2R\?W`(X*it",
        "]/6YAR(/>aY`@$B/(/;eJ2@\"algFQ#mZ)uM:x,.aB_jWsx54^Vj6{s#J!LQP-8M8PicJLE}^y\?x_f#Wdf@\?v=|,=vJZHgYZN6H}PG+v8s.tc(kynP",
    }},
    {{
        "d9|=rG|jjw1n{Q>8&oytIvJKUaQX<J+TE-):h]O,=O$!L`{!$Ut1_JM_kzdz$F27j1zSM*7 j1VHrY#Dn91(dg8j$F^\?3+ q,^T#\\}\"dlKm!8C*",
        "1ZQ1XU\"KROY7*I$r4[5Z)!0o&pKI}TE5 J004AVnIB4]\\4^Q(u+SS53Q\?)=@3twQBfFL>acTwjhy78|;+<\?$#Jy`1< eNCm-'b]+W\"QF)<vsjdK]M0-",
        "^tr#og}RII {V<g\"Z=1Z[T>{^\?Sr+,^!o*lT0'gI.:2} 9id5ph!0pLPsvIN&!Z<Na\\R6}-%n|g:[8HNk7e67\"SvZ ba`FWs :BE[x!\"cSo8*25q{N[t.",
        "9DaF,kNJ6ZEM.,NNN4enn7@4M$yS5@sCV&>|I^52Z`Am%w%H5Ku}6UfU n;)&wpT,TN[ 1Zjg1U].Y<aC6 >.gd5;t/g%*oCi^G'{x",
        "zan(`o]ef7^\\3$eg@IC#=Ws%i`QSJ'C\"7OTr@(`z0sZDDit|GmpKjRN33YH[",
    }},
}};

const Selectors sendSelectors = {4, 0};
const Selectors receiveSelectors = {0, 1};

const std::string_view identityText = "OvResults-mF8W24alDi";
const std::string_view examEnabledLine = "X-Ov-rSP9ZDcQ: 1KOfIsA6WgZ9";
const std::string_view typeHeaderName = "X-Ov-mFv3Aiuq:";

} // namespace servercallconstants
