# Widens a line's melody, and gives an opening exclamation the rise and fall of delight.
form Enliven
    sentence Wave
    real Widening
    real Cry_start
    real Cry_end
endform

random_initializeWithSeedUnsafelyButPredictably (1)
Read from file: wave$
manipulation = To Manipulation: 0.01, 140, 330
melody = Extract pitch tier
middle = Get mean (points): 0, 0
Formula: "1.05 * middle * (min (max (self / middle, 0.85), 1.25)) ^ widening"
if cry_end > cry_start
    Formula: "if x > cry_start and x < cry_end then self * (1 + 0.25 * sin (pi * (x - cry_start) / (cry_end - cry_start))) else self fi"
endif
selectObject: manipulation, melody
Replace pitch tier
selectObject: manipulation
Get resynthesis (overlap-add)
Save as WAV file: wave$
