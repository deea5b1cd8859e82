[ovM classifyCod ovM]
