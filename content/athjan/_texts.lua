-- Text ids of the javelin, in content/text/*/athjan.tsv.
return { RINGS = 958000, AIR_DASH = 958001, TO_THE_LINE = 958002, END = 958003 }
