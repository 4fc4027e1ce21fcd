inherited F_Consulta_Divergencia_Detalhe: TF_Consulta_Divergencia_Detalhe
  Width = 640
  Height = 360
  Caption = 'Detalhes Divergências'
  object Q_Compra: TQuery
    DatabaseName = 'Data_Base'
  end
  object DS_Compra: TDataSource
    DataSet = Q_Compra
  end
  object grdDivergencias: TcxGrid
    Top = 44
    Width = 640
    Height = 316
    Align = alClient
    object grdDivergenciasView: TcxGridDBTableView
      DataController.DataSource = DS_Compra
      OptionsView.GroupByBox = False
      OptionsData.Editing = False
      OptionsData.Inserting = False
      OptionsData.Deleting = False
      object grdDivergenciasTIPO: TcxGridDBColumn
        Caption = 'Tipo'
        Width = 50
        DataBinding.FieldName = 'TIPO'
      end
      object grdDivergenciasOCORRENCIA: TcxGridDBColumn
        Caption = 'Ocorrência'
        Width = 330
        DataBinding.FieldName = 'OCORRENCIA'
      end
      object grdDivergenciasVALOR_A: TcxGridDBColumn
        Caption = 'Valor A'
        Width = 120
        DataBinding.FieldName = 'VALOR_A'
      end
      object grdDivergenciasVALOR_B: TcxGridDBColumn
        Caption = 'Valor B'
        Width = 120
        DataBinding.FieldName = 'VALOR_B'
      end
    end
    object grdDivergenciasLevel: TcxGridLevel
      GridView = grdDivergenciasView
    end
  end
end
