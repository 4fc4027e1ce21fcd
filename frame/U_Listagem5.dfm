inherited F_Listagem5: TF_Listagem5
  object ColumnHeaderBand1: TQRBand
    BandType = rbColumnHeader
    Height = 20
  end
  object DetailBand1: TQRBand
    BandType = rbDetail
    Height = 17
  end
end
