-- The rooftop hopper's first visit: its lesson as the quest opens, before the first jump. Only the cards and their
-- pile-up are held; the drags of a jump are not yet told apart.
return {
  cards = { [10410] = {}, [10411] = {} },
}
