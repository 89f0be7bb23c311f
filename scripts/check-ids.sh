#!/bin/sh
# Bare block ids, message numbers and typed-key codes in src/ and tools/
# outside their tables (world/block_ids.h, the scenery names of
# tools/gfxgen/tile_ids.h, the Message enum of world/messages.h): prints
# each one found and exits 1, or exits 0 when there is none.
cd "$(dirname "$0")/.." || exit 1
if
 grep -rnE -e 'MSG_[A-Z0-9_]+ *= *[0-9]' -e 'messageText\( *[0-9]' -e 'REASONS.*[{,] *[0-9]' \
   -e '\{ *[0-9]+, *[0-9]+, *(true|false) *\}' -e "\{'.', *[0-9]+\}" -e "case '.': return [0-9]" \
   -e '(getBlock|getBlockAtPos|getMapOri)\([^)]*\) *[!=]= *[0-9]' \
   -e '(setBlock|setMapData|setMapOri|drawSprite|drawBlock)\([^;]*, *[0-9]+\)' \
   -e '(drawIcon|blitBlock)\( *[0-9]' -e 'setDoor\( *[0-9]' \
   -e '(put|cell)\(s, *[0-9]' -e '(putBlock\([^,]*, *kit|block\(kit), *[0-9]' -e '[^a-z]draw\( *[0-9]+,' \
   -e '(sprite|[^a-z]id|mapData\[[^]]*\]) *(=|==|!=|<=|>=) *[1-9]' -e 'return [0-9]{2,3};' \
   -e 'lastKeyTyped *[!=]= *[0-9]' src tools | grep -v -e '^src/world/messages\.h:' -e '^tools/gfxgen/tile_ids\.h:'; then exit 1; fi
echo "ids: no bare block id, message number or typed code in src/ or tools/"
